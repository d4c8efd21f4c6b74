// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "chartable/char_table.h"
#include "test_support.h"

namespace glyphora {
namespace {

// Pins the texts of the character table row by row: symbol, title, class, family and note, and the
// caption and description put together from them. Most tests read one shared windows-1252 table
// through the fixture, while those about national characters and undefined codes build the table
// of the page they need. The expected strings are written out in full and compared exactly, so a
// change of wording, spacing or spelling in the table must be made here too.
constexpr std::u16string_view kAsciiFamily = u"Символы US-ASCII (International Reference Version).";
constexpr std::u16string_view kPrintable = u"Печатаемые символы US-ASCII.";

// Gives the tests one table to read. It is const and holds nothing that a test could leave changed
// for the next.
class CharTableTest : public testing::Test {
  protected:
    // The static local is built on the first call and kept, so the table is made once in a process
    // however many tests and parameters use it.
    static const CharTable& Latin() {
        static const CharTable table = TableOf(Page("windows-1252"));
        return table;
    }
    // Meant for codes 0 to 255; a negative code would turn into a huge index in the cast.
    static const CharRow& Row(int code) { return Latin()[static_cast<std::size_t>(code)]; }
};

TEST_F(CharTableTest, MnemonicsOfControlCodes) {
    // The position in the list is the code: entry 0 is NUL and entry 32 is SP, so the order
    // matters. The space after EM belongs to the expected symbol.
    const std::u16string_view expected[] = {
        u"NUL", u"SOH", u"STX", u"ETX", u"EOT", u"ENQ", u"ACK", u"BEL", u"BS",  u"HT",  u"LF",
        u"VT",  u"FF",  u"CR",  u"SO",  u"SI",  u"DLE", u"DC1", u"DC2", u"DC3", u"DC4", u"NAK",
        u"SYN", u"ETB", u"CAN", u"EM ", u"SUB", u"ESC", u"FS",  u"GS",  u"RS",  u"US",  u"SP"};
    for (int code = 0; code <= 32; ++code) {
        EXPECT_EQ(Row(code).Simb, expected[code]) << "code " << code;
    }
    // DEL lies outside the run of 0 to 32 and is checked by itself.
    EXPECT_EQ(Row(127).Simb, u"DEL");
}

struct TitleCase {
    int code;
    std::u16string_view title;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of TitleCase. A
// failing case is then shown by its code instead of its raw bytes.
void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << c.code;
}

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class Titles : public CharTableTest, public testing::WithParamInterface<TitleCase> {};

TEST_P(Titles, ReadLetterForLetter) {
    EXPECT_EQ(Row(GetParam().code).Title, GetParam().title) << "code " << GetParam().code;
}

// Many of the cases sit on both sides of a border between kinds of title: 47 and 48 for
// punctuation and digits, 64 and 65 for capital letters, 122 and 123 for small ones, 127 and 128
// for the national rows. Code 128 shows U+20AC because the page is windows-1252.
INSTANTIATE_TEST_SUITE_P(
    Rows, Titles,
    testing::Values(
        TitleCase{0, u"Null (no character- нет данных)"},
        TitleCase{9, u"Horizontal Tabulation (так же известен как TAB, горизонтальная табуляция)"},
        TitleCase{30, u"Record Separtator (разделитель записей)"},
        TitleCase{31, u"Unit Separator (разделитель элементов)"},
        TitleCase{32, u"Simbol: Space (пробел)"}, TitleCase{33, u"Simbol: Exclamation mark"},
        TitleCase{47, u"Simbol: Solidus"}, TitleCase{48, u"Digit zero"},
        TitleCase{57, u"Digit nine"}, TitleCase{58, u"Simbol: Colon"},
        TitleCase{64, u"Simbol: Commercial at"}, TitleCase{65, u"Latin capital letter A"},
        TitleCase{90, u"Latin capital letter Z"}, TitleCase{91, u"Simbol: Left square bracket"},
        TitleCase{92, u"Simbol: Reverse solidus"}, TitleCase{96, u"Simbol: Grave accent"},
        TitleCase{97, u"Latin small letter a"}, TitleCase{122, u"Latin small letter z"},
        TitleCase{123, u"Simbol: Left curly bracket"}, TitleCase{126, u"Simbol: Tilde"},
        TitleCase{127, u"Simbol: Delete (стереть последний символ)"},
        TitleCase{128, u"National characters: simbol \u20AC"},
        TitleCase{255, u"National characters: simbol \u00FF"}));

TEST_F(CharTableTest, ClassesOfControlCodes) {
    const std::u16string_view other = u"Другие символы.";
    const std::u16string_view transmission = u"Передача данных.";
    const std::u16string_view formatting = u"Форматирование.";
    const std::u16string_view separators = u"Разделительные знаки при передаче информации.";
    for (int code = 0; code <= 32; ++code) {
        // The three ranges do not overlap, so the order of the choice below has no effect. Code 10
        // is formatting, 22 is transmission, 29 is a separator, and 7 falls through to the other
        // symbols, as do 0 and 32.
        const bool isTransmission = (code >= 1 && code <= 6) || (code >= 21 && code <= 23);
        const bool isFormatting = code >= 8 && code <= 13;
        const bool isSeparator = code >= 28 && code <= 31;
        const auto expected = isTransmission ? transmission
                              : isFormatting ? formatting
                              : isSeparator  ? separators
                                             : other;
        EXPECT_EQ(Row(code).Class, expected) << "code " << code;
        EXPECT_EQ(Row(code).Family, kAsciiFamily) << "code " << code;
    }
    // DEL is classed with the formatting codes although it is far from their range of 8 to 13.
    EXPECT_EQ(Row(127).Class, formatting);
}

TEST_F(CharTableTest, NotesOfControlCodesEndInOneFullStop) {
    for (int code = 0; code <= 32; ++code) {
        const Text& note = Row(code).Note;
        // Must be an assertion that ends the test, since back() on an empty note is undefined
        // behaviour.
        ASSERT_FALSE(note.empty()) << "code " << code;
        EXPECT_EQ(note.back(), u'.') << "code " << code;
        EXPECT_FALSE(note.ends_with(u"..")) << "code " << code;
    }
    // For these three the note is the full stop alone, which still meets the rule above; 31 is not
    // among them.
    for (int code : {28, 29, 30}) {
        EXPECT_EQ(Row(code).Note, u".") << "code " << code;
    }
    EXPECT_EQ(Row(3).Note, u"Используется при завершении текста, который был начат с символа STX.");
    EXPECT_EQ(Row(25).Note,
              u"Указывает на физический конец ленты или другого носителя информации.");
    EXPECT_TRUE(Row(127).Note.ends_with(u".")) << "DEL";
    EXPECT_FALSE(Row(127).Note.ends_with(u"..")) << "DEL";
}

TEST_F(CharTableTest, DeviceControlsShareTheirTitleAndDifferInNote) {
    const std::u16string_view openings[] = {
        u"Device Control 1, 1-й символ управления устройством- ",
        u"Device Control 2, 2-й символ управления устройством- ",
        u"Device Control 3, 3-й символ управления устройством- ",
        u"Device Control 4, 4-й символ управления устройством- "};
    for (int code = 17; code <= 20; ++code) {
        EXPECT_EQ(Row(code).Title, u"Device Controls (контроль устройства)");
        // Code 17 takes the first opening, code 20 the fourth.
        EXPECT_TRUE(Row(code).Note.starts_with(openings[code - 17])) << "code " << code;
        // The opening and a closing full stop alone make size + 1, which is not enough: the note
        // must say something after its opening.
        EXPECT_GT(Row(code).Note.size(), openings[code - 17].size() + 1) << "code " << code;
    }
}

TEST_F(CharTableTest, PrintableAndNationalRows) {
    for (int code = 33; code <= 126; ++code) {
        // In this range the code is also the character's UTF-16 value, so the symbol is one unit
        // equal to the code: 65 gives A.
        EXPECT_EQ(Row(code).Simb, Text(1, static_cast<char16_t>(code)));
        EXPECT_EQ(Row(code).Class, kPrintable);
        EXPECT_EQ(Row(code).Family, kAsciiFamily);
        EXPECT_TRUE(Row(code).Note.empty()) << "code " << code;
    }
    const CharTable cyrillic = TableOf(Page("windows-1251"));
    for (int code = 128; code <= 255; ++code) {
        const CharRow& row = cyrillic[static_cast<std::size_t>(code)];
        EXPECT_EQ(row.Family, u"Дополнительные национальные символы ASCII.");
        EXPECT_EQ(
            row.Class,
            u"Используются для представления локализированных символов (букв местного языка).");
        EXPECT_TRUE(row.Note.empty()) << "code " << code;
    }
    // Shows that the symbol comes from the page and not from the code's number, which would give
    // U+00C0.
    EXPECT_EQ(cyrillic[0xC0].Simb, u"\u0410");
    EXPECT_EQ(cyrillic[0xC0].Title, u"National characters: simbol \u0410");
}

// A code that its page leaves undefined keeps its row, which has the front end's words in
// place of a character, a name and a note; one below 0xA0 in a page of 8 bits is the C1
// control of its number, a character like any other.
struct HoleRow {
    std::string_view page;
    Code code;
    // Also chooses the branch of the test, so a row with a character must never leave it empty.
    std::u16string_view simb;  // empty: the row has the words of a code without a character
    std::u16string_view caption;
};

// The braces make the code an int, so it is printed as a number.
void PrintTo(const HoleRow& h, std::ostream* os) {
    *os << h.page << ' ' << int{h.code};
}

class HoleRows : public testing::TestWithParam<HoleRow> {};

// Family and class are checked before the branch because an undefined code keeps them like any
// other national row. Only symbol, title and note depend on whether there is a character.
TEST_P(HoleRows, SayWhetherTheCodeHasACharacter) {
    const auto& [pageName, code, simb, caption] = GetParam();
    const CharTable table = TableOf(Page(pageName));
    const CharRow& row = table[code];
    EXPECT_EQ(row.Family, u"Дополнительные национальные символы ASCII.");
    EXPECT_EQ(row.Class,
              u"Используются для представления локализированных символов (букв местного языка).");
    EXPECT_EQ(ListCaption(table, code), caption);
    if (simb.empty()) {
        EXPECT_EQ(row.Simb, kNoCharacter.simb);
        EXPECT_EQ(row.Title, kNoCharacter.title);
        EXPECT_EQ(row.Note, kNoCharacter.note);
        // Written out to pin the layout: the title on the first line, family and class on the
        // second, the note on the third.
        EXPECT_EQ(DescriptionText(table, code),
                  u"   No character here\r\nДополнительные национальные символы ASCII. "
                  u"Используются для представления локализированных символов (букв местного "
                  u"языка).\r\n   Undefined here.");
    } else {
        EXPECT_EQ(row.Simb, simb);
        EXPECT_EQ(row.Title, Text(u"National characters: simbol ") + Text(simb));
        EXPECT_TRUE(row.Note.empty());
    }
}

// The two windows-1253 rows show that the answer belongs to the code and not to the page: 0xD2 has
// no character there, while 0xC0 has U+0390. Code 0x80 differs by page in the same way, undefined
// in US-ASCII and a control in CP869.
INSTANTIATE_TEST_SUITE_P(
    Pages, HoleRows,
    testing::Values(HoleRow{"US-ASCII", 0x80, {}, u"Code 128 = Simb (none)"},
                    HoleRow{"US-ASCII", 0xE9, {}, u"Code 233 = Simb (none)"},
                    HoleRow{"ISO-8859-8", 0xC0, {}, u"Code 192 = Simb (none)"},
                    HoleRow{"windows-1253", 0xD2, {}, u"Code 210 = Simb (none)"},
                    HoleRow{"windows-1253", 0xC0, u"\u0390", u"Code 192 = Simb \u0390"},
                    HoleRow{"windows-1251", 0x98, u"\u0098", u"Code 152 = Simb \u0098"},
                    HoleRow{"CP869", 0x80, u"\u0080", u"Code 128 = Simb \u0080"}));

struct CaptionCase {
    Code code;
    std::u16string_view caption;
};

void PrintTo(const CaptionCase& c, std::ostream* os) {
    *os << int{c.code};
}

class ListCaptions : public CharTableTest, public testing::WithParamInterface<CaptionCase> {};

// The caption joins the decimal code and the row's symbol, so code 25 keeps the space that ends
// its symbol.
TEST_P(ListCaptions, NameCodeAndSymbol) {
    EXPECT_EQ(ListCaption(Latin(), GetParam().code), GetParam().caption);
}

INSTANTIATE_TEST_SUITE_P(Rows, ListCaptions,
                         testing::Values(CaptionCase{0, u"Code 0 = Simb NUL"},
                                         CaptionCase{25, u"Code 25 = Simb EM "},
                                         CaptionCase{32, u"Code 32 = Simb SP"},
                                         CaptionCase{65, u"Code 65 = Simb A"},
                                         CaptionCase{127, u"Code 127 = Simb DEL"},
                                         CaptionCase{233, u"Code 233 = Simb \u00E9"}));

// Lines are parted by CR LF, and the first and third are indented by three spaces. Code 65 has an
// empty note, so its third line is the indent alone; the line is not dropped.
TEST_F(CharTableTest, DescriptionTextHasThreeLines) {
    EXPECT_EQ(
        DescriptionText(Latin(), 65),
        u"   Latin capital letter A\r\n"
        u"Символы US-ASCII (International Reference Version). Печатаемые символы US-ASCII.\r\n"
        u"   ");
    // The note of code 29 is a single full stop, which is all that follows the indent.
    EXPECT_EQ(DescriptionText(Latin(), 29),
              u"   Group Separator (разделитель групп)\r\n"
              u"Символы US-ASCII (International Reference Version). "
              u"Разделительные знаки при передаче информации.\r\n"
              u"   .");
}

}  // namespace
}  // namespace glyphora
