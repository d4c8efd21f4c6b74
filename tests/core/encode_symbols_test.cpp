// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "convert/encode_symbols.h"
#include "test_support.h"

namespace glyphora {
namespace {

struct EncodeCase {
    std::string_view page;
    Text text;
    std::u16string_view plain;
    std::u16string_view prefixed;
};

void PrintTo(const EncodeCase& c, std::ostream* os) {
    *os << c.page << ' ' << testing::PrintToString(c.text);
}

class EncodeSymbols_ : public testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeSymbols_, BothForms) {
    const auto& [pageName, text, plain, prefixed] = GetParam();
    const CodePage page = Page(pageName);
    EXPECT_EQ(EncodeSymbols(text, false, page), plain);
    EXPECT_EQ(EncodeSymbols(text, true, page), prefixed);
    // The same codes as UTF-8, counting the characters that have none.
    std::size_t withoutCode = 5;
    EXPECT_EQ(EncodeSymbolsUtf8(text, false, page, withoutCode), Utf8(plain));
    EXPECT_EQ(EncodeSymbolsUtf8(text, true, page, withoutCode), Utf8(prefixed));
    std::size_t expected = 0;
    ForEachChar(text,
                [&](char32_t ch, TextView) { expected += ch != U'?' && page.Asc(ch) == '?'; });
    EXPECT_EQ(withoutCode, 5 + 2 * expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EncodeSymbols_,
    testing::Values(
        EncodeCase{"windows-1252", u"Hi", u"72 105", u"Chr(72) & Chr(105)"},
        EncodeCase{"windows-1252", u"", u"", u""},
        EncodeCase{"windows-1252", u" a ", u"32 97 32", u"Chr(32) & Chr(97) & Chr(32)"},
        EncodeCase{"windows-1252", Text(u"\0\r\n", 3), u"0 13 10", u"Chr(0) & Chr(13) & Chr(10)"},
        EncodeCase{"windows-1252", u"\u20AC\u00FF", u"128 255", u"Chr(128) & Chr(255)"},
        // Characters outside the page, a surrogate pair among them, are "?".
        EncodeCase{"windows-1252", u"\u0416\U0001F600", u"63 63", u"Chr(63) & Chr(63)"},
        EncodeCase{"windows-1252", Text(1, u'\xDC00'), u"63", u"Chr(63)"},
        EncodeCase{"windows-1251", u"\u0416\u0451", u"198 184", u"Chr(198) & Chr(184)"},
        EncodeCase{"windows-1251", u"?\u00E9?", u"63 63 63", u"Chr(63) & Chr(63) & Chr(63)"}));

}  // namespace
}  // namespace glyphora
