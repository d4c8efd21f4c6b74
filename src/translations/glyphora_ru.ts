<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Symbols</source>
        <translation>Символы</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Коды</translation>
    </message>
    <message>
        <source>Converts the source box into the target box</source>
        <translation>Преобразует текст исходного поля и записывает результат в целевое поле</translation>
    </message>
    <message>
        <source>Writes the codes as Chr() terms joined by &amp;</source>
        <translation>Записывает коды в виде Chr(), соединённых знаком &amp;</translation>
    </message>
    <message>
        <source>Code list</source>
        <translation>Список кодов</translation>
    </message>
    <message>
        <source>Opens the description panel below the list</source>
        <translation>Открывает под списком панель с описанием кода</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Name, family, class and note of the selected code</source>
        <translation>Название, семейство, класс и примечание выбранного кода</translation>
    </message>
    <message>
        <source>Source: conversions start from this box</source>
        <translation>Источник: преобразование идёт из этого поля</translation>
    </message>
    <message>
        <source>Target: receives the result of a conversion</source>
        <translation>Приёмник: сюда записывается результат преобразования</translation>
    </message>
    <message>
        <source>No direction: both boxes are empty</source>
        <translation>Направление не задано: оба поля пусты</translation>
    </message>
    <message>
        <source>Every code from 0 to 255 with its character in %1. Typing a character selects its code. A double click loads the code into both boxes; the context menu copies it or chooses another code page.</source>
        <translation>Все коды от 0 до 255 с их символами в кодовой странице %1. Ввод символа выбирает его код. Двойной щелчок загружает код в оба поля; контекстное меню копирует его или выбирает другую кодовую страницу.</translation>
    </message>
</context>
<context>
    <name>CharTable</name>
    <message>
        <source>(none)</source>
        <comment>in the list and the table in place of a code&apos;s character</comment>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>No character in code page %1</source>
        <translation>Нет символа в кодовой странице %1</translation>
    </message>
    <message>
        <source>Code page %1 leaves this code undefined. Decoding it gives U+FFFD REPLACEMENT CHARACTER, and no character is encoded to it.</source>
        <translation>Кодовая страница %1 оставляет этот код неопределённым. При декодировании он даёт U+FFFD REPLACEMENT CHARACTER, и ни один символ не кодируется в него.</translation>
    </message>
</context>
<context>
    <name>CodePageMenu</name>
    <message>
        <source>Code page</source>
        <translation>Кодовая страница</translation>
    </message>
</context>
<context>
    <name>CodePages</name>
    <message>
        <source>the C library converts no single-byte code page</source>
        <translation>библиотека C не поддерживает ни одной однобайтовой кодовой страницы</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <comment>as in: the Icelandic letters</comment>
        <translation>исландских</translation>
    </message>
    <message>
        <source>unknown code page &quot;%1&quot;; --list-code-pages shows the accepted ones</source>
        <translation>неизвестная кодовая страница «%1»; допустимые выводит --list-code-pages</translation>
    </message>
    <message>
        <source>%1 is not usable here: this system&apos;s table for it lacks the %2 letters %3</source>
        <translation>%1 здесь не годится: в её таблице в этой системе нет %2 букв %3</translation>
    </message>
    <message>
        <source>%1 is not a single-byte code page: byte 0x%2 is not a character on its own</source>
        <translation>%1 — не однобайтовая кодовая страница: байт 0x%2 не является отдельным символом</translation>
    </message>
    <message>
        <source>undefined</source>
        <comment>what a byte is</comment>
        <translation>неопределённый символ</translation>
    </message>
    <message>
        <source>%1 is not ASCII below 128: byte 0x%2 is %3, not U+%4</source>
        <translation>%1 не совпадает с ASCII в кодах до 128: байт 0x%2 означает %3, а не U+%4</translation>
    </message>
    <message>
        <source>cannot open code page &quot;%1&quot;: %2</source>
        <translation>не удалось открыть кодовую страницу «%1»: %2</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>ISO 8859</source>
        <translation>ISO 8859</translation>
    </message>
    <message>
        <source>DOS and IBM PC</source>
        <translation>DOS и IBM PC</translation>
    </message>
    <message>
        <source>KOI8 and other Cyrillic</source>
        <translation>KOI8 и другие кириллические</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>Mac</translation>
    </message>
    <message>
        <source>IBM AIX</source>
        <translation>IBM AIX</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другие</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>What --encode or --decode converts.</source>
        <translation>Текст для --encode или коды для --decode.</translation>
    </message>
    <message>
        <source>%1 exclude each other.</source>
        <translation>%1 несовместимы друг с другом.</translation>
    </message>
    <message>
        <source>%1 takes a code from 0 to 255, not &apos;%2&apos;.</source>
        <translation>%1 принимает код от 0 до 255, а не «%2».</translation>
    </message>
    <message>
        <source>%1 goes with %2.</source>
        <translation>%1 используется только вместе с %2.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Лишний аргумент «%1».</translation>
    </message>
    <message>
        <source>invalid UTF-8 at byte %1 of argument %2</source>
        <translation>недопустимая последовательность UTF-8 в байте %1 аргумента %2</translation>
    </message>
    <message>
        <source>Try &apos;glyphora --help&apos; for more information.</source>
        <translation>Подробности — по команде «glyphora --help».</translation>
    </message>
    <message>
        <source>Converts between characters and their single-byte codes (0 to 255).
With no option, opens the window.</source>
        <translation>Преобразует символы в их однобайтовые коды (от 0 до 255) и обратно.
Без параметров открывает окно.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 указан больше одного раза.</translation>
    </message>
    <message>
        <source>%1 does not go with %2.</source>
        <translation>%1 не используется вместе с %2.</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>The code page %1 cannot be opened.</source>
        <translation>Кодовую страницу %1 не удаётся открыть.</translation>
    </message>
</context>
<context>
    <name>ListActions</name>
    <message>
        <source>Copy character</source>
        <translation>Копировать символ</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Копировать код</translation>
    </message>
    <message>
        <source>Copy Chr() term</source>
        <translation>Копировать в виде Chr()</translation>
    </message>
    <message>
        <source>Copy description</source>
        <translation>Копировать описание</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list: &quot;a, b and c&quot;</comment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the last two of a list of choices: &quot;a, b or c&quot;</comment>
        <translation>%1 или %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1 is out of range, read as %2</source>
        <translation>%1 вне допустимого диапазона, прочитано как %2</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>не удалось записать результат: %1</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>не удалось прочитать стандартный ввод: %1</translation>
    </message>
    <message>
        <source>invalid UTF-8 at byte %1</source>
        <translation>недопустимая последовательность UTF-8 в байте %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 character(s) have no code in %2 and were written as 63</source>
        <translation>
            <numerusform>%1 символ не имеет кода в %2 и записан как 63</numerusform>
            <numerusform>%1 символа не имеют кода в %2 и записаны как 63</numerusform>
            <numerusform>%1 символов не имеют кода в %2 и записаны как 63</numerusform>
        </translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>не хватает памяти</translation>
    </message>
    <message>
        <source>no code page has a code for every character of the text</source>
        <translation>ни в одной кодовой странице нет кода для каждого символа текста</translation>
    </message>
    <message>
        <source>cannot hold the codes of the text on disk: %1</source>
        <translation>не удалось сохранить коды текста на диске: %1</translation>
    </message>
    <message>
        <source>the text reads best as it is</source>
        <translation>текст лучше всего читается как есть</translation>
    </message>
    <message>
        <source>written in %1, read as %2</source>
        <translation>записан в %1, прочитан как %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 character(s) have no code in %2 and were kept as they are</source>
        <translation>
            <numerusform>%1 символ не имеет кода в %2 и оставлен как есть</numerusform>
            <numerusform>%1 символа не имеют кода в %2 и оставлены как есть</numerusform>
            <numerusform>%1 символов не имеют кода в %2 и оставлены как есть</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 code(s) are no UTF-8 or no character of %2 and were read as U+FFFD</source>
        <translation>
            <numerusform>%1 код не образует UTF-8 или символа %2 и прочитан как U+FFFD</numerusform>
            <numerusform>%1 кода не образуют UTF-8 или символов %2 и прочитаны как U+FFFD</numerusform>
            <numerusform>%1 кодов не образуют UTF-8 или символов %2 и прочитаны как U+FFFD</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 code(s) have no character in %2 and were written as U+FFFD</source>
        <translation>
            <numerusform>%1 код не имеет символа в %2 и записан как U+FFFD</numerusform>
            <numerusform>%1 кода не имеют символа в %2 и записаны как U+FFFD</numerusform>
            <numerusform>%1 кодов не имеют символа в %2 и записаны как U+FFFD</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Use code page NAME instead of the locale&apos;s, in the window too. Any of the C library&apos;s names for it, in any case.</source>
        <translation>Использовать кодовую страницу NAME вместо страницы локали, в том числе в окне. Подходит любое из её имён в библиотеке C, в любом регистре.</translation>
    </message>
    <message>
        <source>List the code pages that --code-page accepts, one a line; the locale&apos;s is marked.</source>
        <translation>Вывести кодовые страницы, которые принимает --code-page, по одной на строку; страница локали отмечена.</translation>
    </message>
    <message>
        <source>Write the codes of each TEXT on a line of its own, as a Chr list such as &quot;Chr(72) &amp; Chr(105)&quot;. With no TEXT, those of the whole of standard input, line breaks included, then one line break.</source>
        <translation>Вывести коды каждого TEXT на отдельной строке цепочкой Chr, например «Chr(72) &amp; Chr(105)». Без TEXT вывести коды всего стандартного ввода вместе с переводами строк, а после них один перевод строки.</translation>
    </message>
    <message>
        <source>With --encode, write plain numbers such as &quot;72 105&quot;.</source>
        <translation>С --encode выводить просто числа, например «72 105».</translation>
    </message>
    <message>
        <source>Write the characters of each CODES text, each followed by a line break. CODES is a single number (&quot;65&quot;, &quot;-2.5&quot;), a Chr list or numbers separated by blanks. With no CODES, those of standard input without its last line break, and nothing added.</source>
        <translation>Вывести символы каждого текста CODES, после каждого — перевод строки. CODES — одно число («65», «-2.5»), цепочка Chr или числа через пробел. Без CODES — символы стандартного ввода без его последнего перевода строки, ничего не добавляя.</translation>
    </message>
    <message>
        <source>Write the 256 codes, one a line, tab-separated: code, hex code, symbol (mnemonic of a control code), code point, name.</source>
        <translation>Вывести все 256 кодов, по одному на строку, через табуляцию: код, шестнадцатеричный код, символ (мнемоника управляющего кода), кодовая позиция Unicode, название.</translation>
    </message>
    <message>
        <source>Write the description of code CODE (0 to 255).</source>
        <translation>Вывести описание кода CODE (от 0 до 255).</translation>
    </message>
    <message>
        <source>Open the window with TEXT in the symbol box and its codes in the code box, as if TEXT had been typed and Enter pressed.</source>
        <translation>Открыть окно с TEXT в поле символов и его кодами в поле кодов, как если бы TEXT был набран и нажата клавиша Enter.</translation>
    </message>
    <message>
        <source>Open the window as --show does, with the whole of standard input as TEXT.</source>
        <translation>Открыть окно, как --show, со всем стандартным вводом в качестве TEXT.</translation>
    </message>
    <message>
        <source>Repair each garbled TEXT, on a line of its own: read it back through the pair of code pages that garbled it (written in one, or in UTF-8, and read as another), which standard error names. A text that reads best as it is stays so, with a note and status 1. With no TEXT, the whole of standard input, nothing added.</source>
        <translation>Исправить каждый искажённый TEXT, каждый на своей строке: прочитать его обратно через пару кодовых страниц, которая его исказила (записан в одной или в UTF-8, прочитан как другая); пару называет стандартный вывод ошибок. Текст, который лучше всего читается как есть, остаётся таким, с примечанием и статусом 1. Без TEXT — весь стандартный ввод, ничего не добавляя.</translation>
    </message>
    <message>
        <source>With --encode or --decode, convert one TEXT or CODES, or the whole of standard input, in every code page that --list-code-pages lists, in its order: a line for each page, its name, a tab and the result. --encode leaves out the pages that have no code for some character of the text. With --repair, the readings of one TEXT that read better than it does, the most plausible first: the page it was written in, a tab, the page it was read as, a tab and the reading.</source>
        <translation>Вместе с --encode или --decode преобразовать один TEXT или CODES либо весь стандартный ввод в каждой кодовой странице, которую выводит --list-code-pages, в том же порядке: по строке на страницу — её имя, табуляция и результат. --encode пропускает страницы, в которых нет кода для какого-либо символа текста. Вместе с --repair — прочтения одного TEXT, которые читаются лучше него самого, сначала самые правдоподобные: страница, в которой он записан, табуляция, страница, как которая он прочитан, табуляция и прочтение.</translation>
    </message>
</context>
<context>
    <name>RepairMenu</name>
    <message>
        <source>Repair garbled text</source>
        <translation>Исправить искажённый текст</translation>
    </message>
    <message>
        <source>written in %1, read as %2</source>
        <translation>записан в %1, прочитан как %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a reading and its pages</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>RowToolTip</name>
    <message>
        <source>Code page: %1</source>
        <translation>Кодовая страница: %1</translation>
    </message>
    <message>
        <source>no character</source>
        <translation>нет символа</translation>
    </message>
    <message>
        <source>Code %1 · 0x%2 · 0o%3 · %4</source>
        <translation>Код %1 · 0x%2 · 0o%3 · %4</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>cannot reach the session bus: %1</source>
        <translation>не удалось подключиться к сеансовой шине: %1</translation>
    </message>
    <message>
        <source>cannot serve %1 on the session bus</source>
        <translation>не удалось предоставить %1 на сеансовой шине</translation>
    </message>
    <message>
        <source>cannot take the name %1: %2</source>
        <translation>не удалось занять имя %1: %2</translation>
    </message>
    <message>
        <source>cannot open the window: %1</source>
        <translation>не удалось открыть окно: %1</translation>
    </message>
</context>
<context>
    <name>SearchResults</name>
    <message numerus="yes">
        <source>%n characters</source>
        <comment>the subtitle of the codes of several characters</comment>
        <translation>
            <numerusform>%n символ</numerusform>
            <numerusform>%n символа</numerusform>
            <numerusform>%n символов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters not shown</source>
        <comment>the title of a text with control characters left out</comment>
        <translation>
            <numerusform>%n символ не показан</numerusform>
            <numerusform>%n символа не показаны</numerusform>
            <numerusform>%n символов не показано</numerusform>
        </translation>
    </message>
    <message>
        <source>written in %1, read as %2</source>
        <comment>the subtitle of a repaired text: its two code pages</comment>
        <translation>записан в %1, прочитан как %2</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>none</source>
        <comment>the code point of a code without a character</comment>
        <translation>нет</translation>
    </message>
</context>
<context>
    <name>VersionLabel</name>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>it has no entry</source>
        <translation>в нём нет точки входа</translation>
    </message>
    <message>
        <source>cannot load the window from %1: %2</source>
        <translation>не удалось загрузить окно из %1: %2</translation>
    </message>
    <message>
        <source>no display available (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>нет доступного дисплея (не заданы DISPLAY и WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>cannot find the window&apos;s module: cannot read %1: %2</source>
        <translation>не удалось найти модуль окна: не читается %1: %2</translation>
    </message>
    <message>
        <source>the module is of build %1, this program of build %2</source>
        <translation>модуль из сборки %1, а программа из сборки %2</translation>
    </message>
    <message>
        <source>cannot connect to the X display %1</source>
        <translation>не удалось подключиться к X-дисплею %1</translation>
    </message>
    <message>
        <source>cannot connect to the Wayland display %1</source>
        <translation>не удалось подключиться к дисплею Wayland %1</translation>
    </message>
</context>
</TS>
