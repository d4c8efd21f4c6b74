// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "convert/filter_chars.h"
#include "test_support.h"

namespace glyphora {
namespace {

// A filter: the mode character, then the set.
Text Filter(char16_t mode, std::u16string_view set) {
    Text filter(1, mode);
    filter.append(set);
    return filter;
}

struct FilterCase {
    Text text;
    Text filter;
    Text expected;
};

void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << testing::PrintToString(c.text) << ' ' << testing::PrintToString(c.filter);
}

class FilterChars_ : public testing::TestWithParam<FilterCase> {};

TEST_P(FilterChars_, KeepsOrDropsByMode) {
    const auto& [text, filter, expected] = GetParam();
    EXPECT_EQ(FilterChars(text, filter, Page("windows-1252")), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FilterChars_,
    testing::Values(
        FilterCase{u"65, 66;67", Filter(0, u"1234567890 "), u"65 6667"},
        FilterCase{u"chr(72) & chr(105)", Filter(0, u"1234567890chr(-"), u"chr(72chr(105"},
        // Mode 1 keeps what is outside the set, any other mode keeps everything.
        FilterCase{u"abcab", Filter(1, u"ab"), u"c"},
        FilterCase{u"abcab", Filter(2, u"ab"), u"abcab"}, FilterCase{u"abc", Filter(0, u""), u""},
        FilterCase{u"abc", Filter(1, u""), u"abc"},
        // Comparison is exact and case-sensitive.
        FilterCase{u"CHR(x)chr", Filter(0, u"chr("), u"(chr"},
        // The mode character belongs to the set only when it is repeated.
        FilterCase{Text(u"\0a\0", 3), Filter(0, u"a"), u"a"},
        FilterCase{Text(u"\0a\0", 3), Filter(0, Text(u"a\0", 2)), Text(u"\0a\0", 3)},
        FilterCase{u"", Filter(0, u"abc"), u""}, FilterCase{u"abc", u"", u""},
        // A surrogate pair is one character, a lone surrogate another.
        FilterCase{u"a\U0001F600b", Filter(0, u"\U0001F600"), u"\U0001F600"},
        FilterCase{Text(u"a\xD83D"
                        u"b"),
                   Filter(1, u"b"), Text(u"a\xD83D")},
        FilterCase{Text(u"\xD83D\xDE00\xD83D"), Filter(0, Text(u"\xD83D")), Text(u"\xD83D")}));

TEST(FilterChars, ModeIsTheCodeOfTheFirstCharacterInThePage) {
    // "Ð" is code 208 in windows-1252, "\u0001" is 1 everywhere; "\u0416" is 198 in
    // windows-1251 but "?" (63) in windows-1252: both keep everything.
    const CodePage latin = Page("windows-1252");
    const CodePage cyrillic = Page("windows-1251");
    EXPECT_EQ(FilterChars(u"abc", u"\u00D0b", latin), u"abc");
    EXPECT_EQ(FilterChars(u"abc", u"\u0001b", cyrillic), u"ac");
    EXPECT_EQ(FilterChars(u"abc", u"\u0416b", cyrillic), u"abc");
    EXPECT_EQ(FilterChars(u"abc", u"\u0416b", latin), u"abc");
}

}  // namespace
}  // namespace glyphora
