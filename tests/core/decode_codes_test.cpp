// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codepage/locale_code_page.h"
#include "convert/decode_codes.h"
#include "convert/encode_symbols.h"
#include "test_support.h"

namespace glyphora {
namespace {

// Checks how a text of codes is read back into characters, as a lone number, a list of Chr calls
// or a list of numbers. Expected results are written as codes and turned into characters by the
// same page that the decoder uses. The tables of cases go through DecodeCodes, which takes a whole
// text, and its result is then the measure for CodesDecoder, which takes the text in pieces. A
// decoder is fed, its finished symbols are taken after each piece, and Finish gives what is left
// together with the correction.
Text Codes(const std::vector<int>& codes, const CodePage& page) {
    Text text;
    for (int code : codes) {
        text.push_back(page.Chr(static_cast<Code>(code)));
    }
    return text;
}

// corrected is the text that should replace the typed one, or empty if that may stay. In the cases
// below only a lone number gets a correction.
struct DecodeCase {
    Text text;
    std::vector<int> codes;
    std::optional<Text> corrected;
};

// A long text by its start and its length, as the test's name holds the text.
void PrintTo(const DecodeCase& c, std::ostream* os) {
    constexpr std::size_t kShown = 10;
    // Texts of up to 20 units are shown whole. The one of "chr(", 10000 nines and ")" is shown as
    // its first ten units, chr(999999, and its length, 10005.
    if (c.text.size() <= 2 * kShown) {
        *os << '"' << Utf8(c.text) << '"';
    } else {
        *os << '"' << Utf8(TextView(c.text).substr(0, kShown)) << "...\" of " << c.text.size();
    }
}

class DecodeWithPoint : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeWithPoint, GivesCodesAndCorrection) {
    const CodePage page = Page("windows-1252");
    const DecodeResult result = DecodeCodes(GetParam().text, page, u'.');
    // Characters are compared, not codes, so the page has a part in both sides.
    EXPECT_EQ(result.symbols, Codes(GetParam().codes, page));
    EXPECT_EQ(result.corrected, GetParam().corrected);
}

const std::optional<Text> kNone;

// A lone number loses its sign, is rounded and is then limited to 255. "-2.5" becomes 2.5, then 2,
// and is corrected to "2"; "255.5" rounds to 256, is cut to 255 and is corrected to "255". A
// fraction alone asks for no correction: "1.5" gives code 2 and stays as typed, and so does
// "-0.5", which gives 0.
INSTANTIATE_TEST_SUITE_P(
    SingleNumber, DecodeWithPoint,
    testing::Values(DecodeCase{u"65", {65}, kNone}, DecodeCase{u"  65  ", {65}, kNone},
                    DecodeCase{u"0", {0}, kNone}, DecodeCase{u"-65", {65}, u"65"},
                    DecodeCase{u"300", {255}, u"255"}, DecodeCase{u"-300", {255}, u"255"},
                    DecodeCase{u"99999999999", {255}, u"255"},
                    DecodeCase{u"100000000000000", {255}, u"255"},
                    // Halves go to the even neighbour.
                    DecodeCase{u"1.5", {2}, kNone}, DecodeCase{u"2.5", {2}, kNone},
                    DecodeCase{u"3.5", {4}, kNone}, DecodeCase{u"2.51", {3}, kNone},
                    DecodeCase{u"2.49999", {2}, kNone}, DecodeCase{u"0.5", {0}, kNone},
                    DecodeCase{u"-0.5", {0}, kNone}, DecodeCase{u"-2.5", {2}, u"2"},
                    DecodeCase{u"-3.5", {4}, u"4"}, DecodeCase{u"255.5", {255}, u"255"},
                    DecodeCase{u"0.0001", {0}, kNone}, DecodeCase{u"0.123456789012345", {0}, kNone},
                    DecodeCase{u"12345678901234.5", {255}, u"255"}));

// Inside Chr a negative number becomes 0 instead of losing its sign: chr(-5) gives 0, while a lone
// "-65" gives 65. Numbers above 255 are cut to 255 without a correction. The 10000 digits would
// overflow any integer type, so the limit has to hold while digits are read. In chr(7-2) the
// number ends at the second sign, which leaves 7, and chr(x) has nothing to read and gives no
// code.
INSTANTIATE_TEST_SUITE_P(
    ChrList, DecodeWithPoint,
    testing::Values(DecodeCase{u"Chr(72) & Chr(105)", {72, 105}, kNone},
                    DecodeCase{u"CHR(72)chr(105)", {72, 105}, kNone},
                    DecodeCase{u"chr(-5)", {0}, kNone}, DecodeCase{u"chr(300)", {255}, kNone},
                    DecodeCase{u"chr(" + Text(10000, u'9') + u")", {255}, kNone},
                    DecodeCase{u"chr(-" + Text(10000, u'9') + u")", {0}, kNone},
                    DecodeCase{u"chr(x)", {}, kNone}, DecodeCase{u"chr()", {}, kNone},
                    // A kept letter, "(" or "-" without digits makes a piece of code 0.
                    DecodeCase{u"chr(c)", {0}, kNone}, DecodeCase{u"chr(-)", {0}, kNone},
                    DecodeCase{u"chr(()", {0}, kNone}, DecodeCase{u"chr(h)chr(r)", {0, 0}, kNone},
                    DecodeCase{u"chr(7-2)", {7}, kNone},
                    DecodeCase{u"chr(65) , chr(066)", {65, 66}, kNone}));

// In a list only the blank parts numbers; other characters are dropped and the digits around them
// join. "65,66" is read as 6566 and cut to 255, "1e3" as 13, and "0.00005" as 5. A tab parts
// nothing either, so "65" and "66" around one make 6566 too. The text with a zero unit needs its
// length, 3, as it would otherwise end after the 6, and the literals are split before the 5 so
// that the digit does not become part of the escape.
INSTANTIATE_TEST_SUITE_P(
    NumberList, DecodeWithPoint,
    testing::Values(DecodeCase{u"065", {65}, kNone}, DecodeCase{u"65 66  67", {65, 66, 67}, kNone},
                    DecodeCase{u"65,66", {255}, kNone}, DecodeCase{u"65 chr(66)", {65, 66}, kNone},
                    DecodeCase{u"chr(65) x", {65}, kNone}, DecodeCase{u"abc", {}, kNone},
                    DecodeCase{u"   ", {}, kNone}, DecodeCase{u"", {}, kNone},
                    DecodeCase{u"1 99999999999", {1, 255}, kNone},
                    DecodeCase{u"1 " + Text(10000, u'7'), {1, 255}, kNone},
                    // No plain numbers, as their text would differ from what they are.
                    DecodeCase{u"-0", {0}, kNone}, DecodeCase{u"0.00005", {5}, kNone},
                    DecodeCase{u"1000000000000000", {255}, kNone},
                    DecodeCase{u"0.1234567890123456", {255}, kNone},
                    DecodeCase{u"65.50", {255}, kNone}, DecodeCase{u".5", {5}, kNone},
                    DecodeCase{u"-5.", {5}, kNone}, DecodeCase{u"+5", {5}, kNone},
                    DecodeCase{u"1e3", {13}, kNone}, DecodeCase{u"\u0665", {}, kNone},
                    // Numbers of one to three digits and a blank are read a whole number at a
                    // step; whatever else comes between them, a unit at a time.
                    DecodeCase{u"1 22 333 4444 5", {1, 22, 255, 255, 5}, kNone},
                    DecodeCase{
                        u"0 9 10 99 100 255 256 999 ", {0, 9, 10, 99, 100, 255, 255, 255}, kNone},
                    DecodeCase{u"1 -2 3.5 4x5 6", {1, 2, 35, 45, 6}, kNone},
                    DecodeCase{u"65\t66 67,68 69", {255, 255, 69}, kNone},
                    DecodeCase{u"1  2   3    4", {1, 2, 3, 4}, kNone},
                    DecodeCase{u"1 2 3 45", {1, 2, 3, 45}, kNone},
                    DecodeCase{u"1 2 3 456", {1, 2, 3, 255}, kNone},
                    DecodeCase{Text(u"6\0"
                                    u"5",
                                    3),
                               {65},
                               kNone},
                    DecodeCase{Text(u"6\xD800"
                                    u"5"),
                               {65},
                               kNone}));

// The text is a view, which is enough for literals, as they last as long as the program.
struct CommaCase {
    std::u16string_view text;
    std::vector<int> codes;
    std::optional<Text> corrected;
};

void PrintTo(const CommaCase& c, std::ostream* os) {
    *os << '"' << Utf8(c.text) << '"';
}

class DecodeWithComma : public testing::TestWithParam<CommaCase> {};

// Under a decimal comma the conversion writes no number with a fraction that reads back.
TEST_P(DecodeWithComma, NumbersWithFractionsAreLists) {
    const CodePage page = Page("windows-1252");
    const DecodeResult result = DecodeCodes(GetParam().text, page, u',');
    EXPECT_EQ(result.symbols, Codes(GetParam().codes, page));
    EXPECT_EQ(result.corrected, GetParam().corrected);
}

// With a comma neither "1.5" nor "2,5" is a lone number: both are lists whose mark is dropped,
// giving 15 and 25. "0.0001" joins to 00001 and gives 1, where a decimal point would make it 0.
// Whole numbers are treated as before, so "-65" and "300" are still corrected.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeWithComma,
    testing::Values(CommaCase{u"65", {65}, kNone}, CommaCase{u"-65", {65}, u"65"},
                    CommaCase{u"300", {255}, u"255"}, CommaCase{u"1.5", {15}, kNone},
                    CommaCase{u"2,5", {25}, kNone}, CommaCase{u"0.0001", {1}, kNone},
                    CommaCase{u"1 2,5 3.5 4", {1, 25, 35, 4}, kNone}));

// 192 is 0xC0, which is U+0410 in one page and U+00C0 in the other, so the result shows which page
// was asked. Code 128 has the euro sign in windows-1252.
TEST(DecodeCodes, UsesThePagesCharacters) {
    EXPECT_EQ(DecodeCodes(u"192", Page("windows-1251"), u'.').symbols, u"\u0410");
    EXPECT_EQ(DecodeCodes(u"192", Page("windows-1252"), u'.').symbols, u"\u00C0");
    EXPECT_EQ(DecodeCodes(u"chr(128)", Page("windows-1252"), u'.').symbols, u"\u20AC");
}

class RoundTrip : public testing::TestWithParam<std::string_view> {};

// Every code of every page survives encoding and decoding in both forms.
TEST_P(RoundTrip, AllCodesInBothForms) {
    const CodePage page = Page(GetParam());
    Text all;
    for (int i = 0; i < 256; ++i) {
        // A code without a character is left out, as there is nothing to encode for it.
        if (page.Defined(static_cast<Code>(i))) {
            all.push_back(page.Chr(static_cast<Code>(i)));
        }
    }
    for (const bool prefix : {false, true}) {
        // The flag chooses between the two forms of the code text. The text holds many codes, so
        // it is a list in either form and may not be corrected.
        const DecodeResult result = DecodeCodes(EncodeSymbols(all, prefix, page), page, u'.');
        EXPECT_EQ(result.symbols, all) << "prefix " << prefix;
        EXPECT_FALSE(result.corrected.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(Supported, RoundTrip, testing::ValuesIn(LocaleCodePages()));

// A code text decodes the same wherever it is cut, its pieces fed as UTF-16 or UTF-8:
// DecodeCodes gives the whole text as the last piece, where the end is known and a Chr list
// is read the one way its end says, while pieces before the last are read both ways until
// the end says which.
TEST(CodesDecoder, DecodesPiecesAsTheWhole) {
    const CodePage page = Page("windows-1252");
    // The texts are chosen for what a cut can upset: a lone number that is known as such only at
    // the end, a Chr list that a last x or a missing bracket turns into something else, long runs
    // of blanks, and characters that take more than one unit.
    const std::vector<Text> texts = {u"",
                                     u"   ",
                                     u"65",
                                     u"  -300  ",
                                     u"2.5",
                                     u"0.0001",
                                     u"-0.0005",
                                     u"1234567890123456789012",
                                     u"  72 105  33 ",
                                     u"72 x105 1000 -5 2.5 6,5 7 8 9 10 11 12",
                                     u"Chr(72) & Chr(105) & Chr(33) & Chr(300)",
                                     u"chr(72)chr(105)chr(1)chr(2)chr(3) x",
                                     u"CHR(72) & CHR(105) & CHR(1) & CHR(2)&chr(3)",
                                     u"                         65",
                                     u"65                                   ",
                                     u"  chr(1 2 3 4 5 6 7 8 9 10 11 12 13 14 15)",
                                     u"Chr(72) & Chr(105",
                                     u"chr(",
                                     u"chr()",
                                     u"  Chr(-1) & chr(7 2) & chr(300)  ",
                                     u"chr(-1) & chr(7 2) & chr(300) x",
                                     u"chr(5)cchr(6)chchr(7)chrchr(8)chr(c9)chr(1-2)chr((3)",
                                     u"chr(1)  chr(2) )  ",
                                     u"6 5",
                                     u"1 22 333 4444 5 -6 7.5 8x9 10\t11 12 256 999 3",
                                     u"9 99 999 9 99 999 ",
                                     u"ch r(5)",
                                     u"\n65",
                                     u"72 Ж 105 € 1😀2 33",
                                     u"Chr(72) Ж& chr(1😀05) € Chr(3",
                                     u"Ж65"};
    for (const Text& text : texts) {
        // The whole text is decoded once and serves as the measure for each way of cutting it.
        const DecodeResult whole = DecodeCodes(text, page, u'.');
        // Sizes run from one unit at a time to the whole text in one piece, so each place in the
        // text is a cut at least once.
        for (std::size_t size = 1; size <= text.size(); ++size) {
            // The last piece fed, or given with the end.
            for (const std::size_t withEnd : {std::size_t{0}, size}) {
                for (const bool utf8 : {false, true}) {
                    // A decoder keeps its state from piece to piece, so each way of cutting starts
                    // with a new one.
                    CodesDecoder decoder(page, u'.');
                    Text symbols;
                    std::size_t at = 0;
                    // With withEnd at 0 the loop feeds the whole text; with withEnd equal to size
                    // it stops early and leaves the last piece for Finish. Five units cut by two
                    // are fed at 0, 2 and 4 in the first case, and at 0 and 2 in the second, where
                    // Finish gets the unit at 4.
                    for (; at + withEnd < text.size(); at += size) {
                        const TextView piece = TextView(text).substr(at, size);
                        // The UTF-8 text is a temporary that ends with the call, so the decoder
                        // may not rely on it at the next piece.
                        if (utf8) {
                            // A surrogate pair that the cut parts is read as two U+FFFD, which a
                            // list drops as it drops the pair.
                            decoder.Feed(std::string_view(Utf8(piece)));
                        } else {
                            decoder.Feed(piece);
                        }
                        // Symbols are taken after each piece and joined in that order; what Finish
                        // returns comes after them.
                        symbols += decoder.TakeSymbols();
                    }
                    // The position can have passed the end: five units cut by two leave it at 6.
                    // It is limited to the length, as substr throws beyond that, and Finish then
                    // gets an empty text.
                    const DecodeResult rest =
                        decoder.Finish(TextView(text).substr(std::min(at, text.size())));
                    // Names the text, the size of the pieces and the way they were given, as one
                    // failure among so many runs could not be placed otherwise.
                    const std::string cut = Utf8(text) + " by " + std::to_string(size) +
                                            (withEnd > 0 ? ", the last with the end" : "") +
                                            (utf8 ? ", as UTF-8" : "");
                    EXPECT_EQ(symbols + rest.symbols, whole.symbols) << cut;
                    // The correction is checked on the result of Finish alone, as only the end
                    // shows that a number stands by itself.
                    EXPECT_EQ(rest.corrected, whole.corrected) << cut;
                }
            }
        }
    }
}

// A long list of either form is given as it comes: nothing of it is held but the piece that
// is still open.
TEST(CodesDecoder, HoldsNothingOfALongList) {
    const CodePage page = Page("windows-1252");
    // The first two terms hold two codes each, and the third holds none. Blanks alone could still
    // be the start of a lone number, yet they too must not pile up.
    for (const TextView term : {u"Chr(72) & Chr(105) & ", u"72 105 ", u"          "}) {
        CodesDecoder decoder(page, u'.');
        std::size_t given = 0;
        for (int i = 0; i < 100000; ++i) {
            decoder.Feed(term);
            // The symbols are taken in each round, so that what remains in the decoder is what it
            // could not settle yet.
            given += decoder.TakeSymbols().size();
            // The limit of 2 is the same in the first round and the last, so the memory held does
            // not grow with the list. ASSERT ends the test at the first round that breaks it.
            ASSERT_LE(decoder.Held().size() + decoder.HeldBack(), 2U) << Utf8(term) << i;
        }
        // A blank at the start marks the term without codes. The others give 2 codes in each of
        // 100000 rounds, 200000 in all, counting what Finish still releases.
        EXPECT_EQ(given + decoder.Finish().symbols.size(), term[0] == u' ' ? 0 : 200000U)
            << Utf8(term);
    }
}

}  // namespace
}  // namespace glyphora
