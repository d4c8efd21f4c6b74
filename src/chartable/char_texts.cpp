// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartable/char_texts.h"

namespace glyphora::texts {

// clang-format off
const std::array<ControlCode, 33> kControlCodes = {{
    {u"NUL", u"Null (no character- нет данных)",
     u"Посылается, когда данные отсутствуют. Сейчас во многих языках программирования этот символ "
     u"обозначает конец строки, а в некоторых операционных системах NUL является последним "
     u"символом любого текстового файла"},
    {u"SOH", u"Start of Heading (начало заголовка)",
     u"Обозначает начало заголовка, который может содержать адресную информацию или сведения о "
     u"маршруте"},
    {u"STX", u"Start of Text (начало текста)",
     u"Обозначает начало текста и одновременно конец заголовка. Текстом называлась часть "
     u"сообщения, предназначенная для печати, а адрес и контрольная сумма помещались в заголовок "
     u"или после текста"},
    {u"ETX", u"End of Text (конец текста)",
     u"Используется при завершении текста, который был начат с символа STX"},
    {u"EOT", u"End of Transmission (конец передачи)",
     u"В UNIX комбинация Ctrl-D, имеющая тот же код, означает конец файла при вводе с "
     u"клавиатуры"},
    {u"ENQ", u"Enquiry (запрос)",
     u"Запрос идентификации (кто вы?) у удалённой станции"},
    {u"ACK", u"Acknowledge (подтверждение)",
     u"Посылается принимающим устройством отправителю в подтверждение того, что данные получены "
     u"успешно"},
    {u"BEL", u"Bell (звуковой сигнал)",
     u"Используется для управления устройствами сигнализации"},
    {u"BS", u"Backspace (возврат на один символ)",
     u"Стирает предыдущий символ"},
    {u"HT", u"Horizontal Tabulation (так же известен как TAB, горизонтальная табуляция)",
     u"Перемещает печатающую головку или курсор дисплея к следующей заранее заданной позиции "
     u"табуляции"},
    {u"LF", u"Line Feed (перевод строки)",
     u"В зависимости от операционной системы каждая строка текстового файла сейчас завершается "
     u"этим символом, символом CR или обоими (CR, затем LF). Во многих языках программирования "
     u"записывается как \\n, и при выводе с него начинается новая строка"},
    {u"VT", u"Vertical Tabulation (вертикальная табуляция)",
     u"Перемещает печатающую головку или курсор дисплея к следующей группе строк"},
    {u"FF", u"Form Feed (новая страница)",
     u"Перемещает печатающую головку или курсор дисплея в начало следующей страницы, формы или "
     u"экрана"},
    {u"CR", u"Carriage Return (возврат каретки)",
     u"Во многих языках программирования записывается как \\r и возвращает к началу строки без "
     u"перевода строки. Некоторые операционные системы ставят его (как Ctrl-M) перед LF в конце "
     u"каждой строки текстового файла"},
    {u"SO", u"Shift Out (измени цвет ленты)",
     u"Применялся для двухцветных лент, обычно переключая печать на красный цвет. Все следующие "
     u"кодовые комбинации читаются в другом наборе символов вплоть до символа SI"},
    {u"SI", u"Shift In (обратно к Shift Out)",
     u"Следующие кодовые комбинации читаются в стандартном наборе символов"},
    {u"DLE", u"Data Link Escape (переключение)",
     u"Следующие за ним символы имеют специальный смысл"},
    {u"DC1", u"Device Controls (контроль устройства)",
     u"Device Control 1, 1-й символ управления устройством- включить считыватель перфоленты"},
    {u"DC2", u"Device Controls (контроль устройства)",
     u"Device Control 2, 2-й символ управления устройством- включить перфоратор ленты"},
    {u"DC3", u"Device Controls (контроль устройства)",
     u"Device Control 3, 3-й символ управления устройством- выключить считыватель перфоленты"},
    {u"DC4", u"Device Controls (контроль устройства)",
     u"Device Control 4, 4-й символ управления устройством- выключить перфоратор ленты"},
    {u"NAK", u"Negative Acknowledgement (неподтверждение)",
     u"Посылается принимающим устройством отправителю, когда приём данных не удался"},
    {u"SYN", u"Synchronous / Idle (синхронизация)",
     u"Используется при синхронной передаче: пока данные не передаются, система непрерывно "
     u"посылает символы SYN, чтобы сохранять синхронизацию"},
    {u"ETB", u"End of Transmission Block (конец блока передачи)",
     u"Обозначает конец блока данных при обмене информацией. Служит для разбиения больших "
     u"объёмов данных на блоки"},
    {u"CAN", u"Cancel (отмена)",
     u"Данные, предшествующие ему в сообщении или блоке, следует игнорировать, обычно потому, "
     u"что в них обнаружена ошибка"},
    {u"EM ", u"End of Medium (конец носителя)",
     u"Указывает на физический конец ленты или другого носителя информации"},
    {u"SUB", u"Substitute (заместитель)",
     u"Используется для подмены ошибочного или недопустимого символа"},
    {u"ESC", u"Escape (расширение)",
     u"Расширяет код: следующий за ним символ имеет другое значение"},
    {u"FS", u"File Separator (разделитель файлов)", u""},
    {u"GS", u"Group Separator (разделитель групп)", u""},
    {u"RS", u"Record Separtator (разделитель записей)", u""},
    {u"US", u"Unit Separator (разделитель элементов)",
     u"То есть поддерживались четыре уровня структурирования данных: сообщение могло состоять "
     u"из файлов, файлы из групп, группы из записей, а записи из элементов"},
    {u"SP", u"Space (пробел)",
     u"Непечатаемый символ, который разделяет слова или перемещает печатающую головку или "
     u"курсор дисплея на одну позицию вперёд"},
}};

// Names of the codes 33 to 64, found at code minus 33: '+' is 43, so entry 10, "Plus sign", and
// '@' is 64, so entry 31, the last. Only the position ties a name to its code, so the order must
// stay that of ASCII. One name too many does not compile, but one too few does: the names after
// the gap move down a code and the last entry is left empty. Entries 15 to 24, the digits, are
// shown exactly as written here, while PrintableTitle puts the symbol prefix before the others.
// Space has its name in `kControlCodes`.
const std::array<std::u16string_view, 32> kPunctuationAndDigitNames = {
    u"Exclamation mark", u"Quotation mark", u"Number sign", u"Dollar sign",
    u"Percent sign", u"Ampersand", u"Apostrophe", u"Left parenthesis",
    u"Right parenthesis", u"Asterisk", u"Plus sign", u"Comma",
    u"Hyphen-minus", u"Full stop", u"Solidus", u"Digit zero",
    u"Digit one", u"Digit two", u"Digit three", u"Digit four",
    u"Digit five", u"Digit six", u"Digit seven", u"Digit eight",
    u"Digit nine", u"Colon", u"Semicolon", u"Less-than sign",
    u"Equals sign", u"Greater-than sign", u"Question mark", u"Commercial at",
};

// Names of the codes 91 to 96, the six that lie between 'Z' (90) and 'a' (97), found at code minus
// 91: '_' is 95, so entry 4, "Low line". The letters on both sides need no such table, as
// PrintableTitle makes their titles from the character itself. Each entry is the bare name,
// because the symbol prefix is put before it when the title is built. A change to the number of
// entries must go together with the bounds in PrintableTitle, which picks the table by comparing
// codes and does not look at its size.
const std::array<std::u16string_view, 6> kBracketNames = {
    u"Left square bracket", u"Reverse solidus", u"Right square bracket",
    u"Circumflex accent", u"Low line", u"Grave accent",
};

// Names of the codes 123 to 126, the last printable ones of ASCII, found at code minus 123: '|' is
// 124, so entry 1, and '~' is 126, so entry 3. DEL, 127, would be entry 4, past the end; it never
// gets that far, because BuildCharRow passes on only codes below 127 and gives DEL its own title
// and note. PrintableTitle reaches this table last, without a test of its own, so any code above
// 'z' that it was given would be looked up here. These names too are shown after the symbol
// prefix.
const std::array<std::u16string_view, 4> kCurlyNames = {
    u"Left curly bracket", u"Vertical line", u"Right curly bracket", u"Tilde",
};

// Shown as it stands, so it carries its own full stop, unlike the notes in `kControlCodes`, to
// which BuildCharRow adds one. The literals are joined with nothing between them, so each piece
// but the last must end in a space, or two words would run together. The text has no line breaks,
// as DescriptionText sets the note as a single line, the third. The point about punching over
// holds for any 7-bit code: 'A' is 65, binary 1000001, and punching the five remaining holes gives
// 1111111, which is 127, the code of DEL.
const std::u16string_view kDelNote =
    u"DEL — код из одних единиц, поэтому им можно было пробить поверх любого символа. "
    u"Устройства и программы пропускали его так же, как NUL. Код унаследован от ранних "
    u"текстовых процессоров с памятью на перфоленте, где символ удаляли, пробивая отверстия "
    u"(логические единицы) поверх его кода.";

// Class of each control code, by code.
const std::array<std::u16string_view, 33> kControlClasses = {
    kOtherClass,         // 0 NUL
    kTransmissionClass,  // 1 SOH
    kTransmissionClass,  // 2 STX
    kTransmissionClass,  // 3 ETX
    kTransmissionClass,  // 4 EOT
    kTransmissionClass,  // 5 ENQ
    kTransmissionClass,  // 6 ACK
    kOtherClass,         // 7 BEL
    kFormattingClass,    // 8 BS
    kFormattingClass,    // 9 HT
    kFormattingClass,    // 10 LF
    kFormattingClass,    // 11 VT
    kFormattingClass,    // 12 FF
    kFormattingClass,    // 13 CR
    kOtherClass,         // 14 SO
    kOtherClass,         // 15 SI
    kOtherClass,         // 16 DLE
    kOtherClass,         // 17 DC1
    kOtherClass,         // 18 DC2
    kOtherClass,         // 19 DC3
    kOtherClass,         // 20 DC4
    kTransmissionClass,  // 21 NAK
    kTransmissionClass,  // 22 SYN
    kTransmissionClass,  // 23 ETB
    kOtherClass,         // 24 CAN
    kOtherClass,         // 25 EM
    kOtherClass,         // 26 SUB
    kOtherClass,         // 27 ESC
    kSeparatorClass,     // 28 FS
    kSeparatorClass,     // 29 GS
    kSeparatorClass,     // 30 RS
    kSeparatorClass,     // 31 US
    kOtherClass,         // 32 SP
};
// clang-format on

}  // namespace glyphora::texts
