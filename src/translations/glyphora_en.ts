<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message numerus="yes">
        <source>%1 character(s) have no code in %2 and were written as 63</source>
        <translation>
            <numerusform>%1 character has no code in %2 and was written as 63</numerusform>
            <numerusform>%1 characters have no code in %2 and were written as 63</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 character(s) have no code in %2 and were kept as they are</source>
        <translation>
            <numerusform>%1 character has no code in %2 and was kept as it is</numerusform>
            <numerusform>%1 characters have no code in %2 and were kept as they are</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 code(s) are no UTF-8 or no character of %2 and were read as U+FFFD</source>
        <translation>
            <numerusform>%1 code is no UTF-8 or no character of %2 and was read as U+FFFD</numerusform>
            <numerusform>%1 codes are no UTF-8 or no character of %2 and were read as U+FFFD</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 code(s) have no character in %2 and were written as U+FFFD</source>
        <translation>
            <numerusform>%1 code has no character in %2 and was written as U+FFFD</numerusform>
            <numerusform>%1 codes have no character in %2 and were written as U+FFFD</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchResults</name>
    <message numerus="yes">
        <source>%n characters</source>
        <comment>the subtitle of the codes of several characters</comment>
        <translation>
            <numerusform>%n character</numerusform>
            <numerusform>%n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters not shown</source>
        <comment>the title of a text with control characters left out</comment>
        <translation>
            <numerusform>%n character not shown</numerusform>
            <numerusform>%n characters not shown</numerusform>
        </translation>
    </message>
</context>
</TS>
