// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "codepage/utf8.h"

namespace glyphora {
namespace {

struct Case {
    std::string_view bytes;
    std::u16string_view text;  // what is read before any ill-formed byte
    std::optional<std::size_t> invalidAt;
};

// The bytes on one line, each outside printable ASCII as \xHH; GoogleTest's own printer
// adds their text on a line of its own, which a test's name cannot hold.
void PrintTo(const Case& c, std::ostream* os) {
    *os << '"';
    for (const char c8 : c.bytes) {
        const auto byte = static_cast<unsigned char>(c8);
        if (byte >= 0x20 && byte < 0x7F) {
            *os << byte;
        } else {
            constexpr char kHex[] = "0123456789ABCDEF";
            *os << "\\x" << kHex[byte >> 4] << kHex[byte & 0xF];
        }
    }
    *os << '"';
}

class Utf8Cases : public testing::TestWithParam<Case> {};

// Read whole, and cut in two at every byte.
TEST_P(Utf8Cases, ReadWholeAndCut) {
    const Case& c = GetParam();
    Text whole;
    const Utf8Read read = AppendUtf8(c.bytes, true, whole);
    EXPECT_EQ(whole, c.text);
    EXPECT_EQ(read.invalidAt, c.invalidAt);
    EXPECT_EQ(read.consumed, c.invalidAt.value_or(c.bytes.size()));

    // Cut anywhere, with the unread tail carried over, as a stream is read.
    for (std::size_t cut = 0; cut <= c.bytes.size(); ++cut) {
        Text text;
        const Utf8Read first = AppendUtf8(c.bytes.substr(0, cut), false, text);
        std::optional<std::size_t> invalidAt = first.invalidAt;
        if (!invalidAt) {
            const Utf8Read second = AppendUtf8(c.bytes.substr(first.consumed), true, text);
            if (second.invalidAt) {
                invalidAt = first.consumed + *second.invalidAt;
            }
        }
        EXPECT_EQ(text, c.text) << "cut at " << cut;
        EXPECT_EQ(invalidAt, c.invalidAt) << "cut at " << cut;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, Utf8Cases,
    testing::Values(Case{"", u"", std::nullopt},
                    Case{"plain ASCII text, long enough for words",
                         u"plain ASCII text, long enough for words", std::nullopt},
                    Case{std::string_view("a\0b", 3), std::u16string_view(u"a\0b", 3),
                         std::nullopt},
                    Case{"\xD0\x96\xE2\x82\xAC\xF0\x9F\x98\x80!", u"Ж€\U0001F600!", std::nullopt},
                    Case{"\xEF\xBF\xBF\xF4\x8F\xBF\xBF", u"\uFFFF\U0010FFFF", std::nullopt},
                    Case{"abc\x80", u"abc", 3},                 // a lone continuation byte
                    Case{"abcdefghij\xC3", u"abcdefghij", 10},  // cut off at the end
                    Case{"ab\xC3(", u"ab", 2},                  // a lead without its continuation
                    Case{"\xC0\xAF", u"", 0},                   // overlong
                    Case{"x\xE0\x80\xAF", u"x", 1},             // overlong
                    Case{"xy\xED\xA0\x80", u"xy", 2},           // a surrogate
                    Case{"\xF4\x90\x80\x80", u"", 0},           // above U+10FFFF
                    Case{"\xF5\x80\x80\x80", u"", 0}, Case{"ok\xFF", u"ok", 2},
                    Case{"\xE2\x82", u"", 0}, Case{"Ж\xE2\x82x", u"Ж", 2}));

TEST(AppendAsUtf8, WritesEveryRangeAndReplacesLoneSurrogates) {
    std::string out = "<";
    AppendAsUtf8(std::u16string_view(u"A\0Ж€\U0001F600", 6), out);
    EXPECT_EQ(out, std::string("<A\0\xD0\x96\xE2\x82\xAC\xF0\x9F\x98\x80", 12));
    out.clear();
    AppendAsUtf8(Text{u'\xD800', u'a', u'\xDC00'}, out);
    EXPECT_EQ(out,
              "\xEF\xBF\xBD"
              "a"
              "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace glyphora
