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
        <source>Conversion</source>
        <translation>Преобразование</translation>
    </message>
    <message>
        <source>Converts the source box into the target box</source>
        <translation>Преобразует текст исходного поля и записывает результат в целевое поле</translation>
    </message>
    <message>
        <source>Add prefix</source>
        <translation>Добавлять префикс</translation>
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
        <source>Show descriptions</source>
        <translation>Показывать описания</translation>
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
    <name>CodePageMenu</name>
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
    <message>
        <source>Code page</source>
        <translation>Кодовая страница</translation>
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
    <name>RowToolTip</name>
    <message>
        <source>Code %1 · 0x%2 · 0o%3 · U+%4</source>
        <translation>Код %1 · 0x%2 · 0o%3 · U+%4</translation>
    </message>
    <message>
        <source>Code page: %1</source>
        <translation>Кодовая страница: %1</translation>
    </message>
</context>
<context>
    <name>VersionLabel</name>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
</context>
</TS>
