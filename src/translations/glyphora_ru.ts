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
        <source>Every code from 0 to 255 with its character. A double click loads the code into both boxes; the context menu copies it.</source>
        <translation>Все коды от 0 до 255 с их символами. Двойной щелчок загружает код в оба поля; контекстное меню копирует его.</translation>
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
</context>
<context>
    <name>VersionLabel</name>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Code page: %1</source>
        <translation>Кодовая страница: %1</translation>
    </message>
</context>
</TS>
