// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "codepage/utf8.h"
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

struct StreamCase {
    const char* what;  // for the test's name, which the bytes would make far too long
    std::string_view page;
    std::string bytes;  // UTF-8, well-formed or not
};

void PrintTo(const StreamCase& c, std::ostream* os) {
    *os << c.page << ", " << c.what;
}

// What the encoder must give for the whole of `bytes`: the text's reading, and its codes and
// count of characters without a code as the encoding of the text read gives them.
struct StreamExpected {
    Utf8Read read;
    std::string codes;
    std::size_t withoutCode = 0;
};

StreamExpected ExpectedOf(std::string_view bytes, bool prefix, const CodePage& page) {
    Text text;
    StreamExpected expected;
    expected.read = AppendUtf8(bytes, true, text);
    expected.codes = EncodeSymbolsUtf8(text, prefix, page, expected.withoutCode);
    return expected;
}

class Utf8Encoder_ : public testing::TestWithParam<StreamCase> {};

// The bytes in two slices, cut at every place: the codes are those of the characters read,
// the first ill-formed byte is found at its offset, and the characters without a code are
// counted, in both forms.
TEST_P(Utf8Encoder_, CodesWhereverCut) {
    const auto& [what, pageName, bytes] = GetParam();
    const CodePage page = Page(pageName);
    for (const bool prefix : {false, true}) {
        const StreamExpected expected = ExpectedOf(bytes, prefix, page);
        const Utf8Encoder encoder(page, prefix);
        for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
            std::string codes(EncodedRoom(bytes.size(), prefix), '\0');
            std::size_t withoutCode = 0;
            const std::string_view all(bytes);
            const EncodedUtf8 head =
                encoder.Encode(all.substr(0, cut), false, false, codes.data(), withoutCode);
            char* end = head.end;
            Utf8Read read = head.read;
            if (!read.invalidAt) {
                const EncodedUtf8 tail = encoder.Encode(all.substr(read.consumed), true,
                                                        end != codes.data(), end, withoutCode);
                end = tail.end;
                read = {read.consumed + tail.read.consumed,
                        tail.read.invalidAt ? std::optional(read.consumed + *tail.read.invalidAt)
                                            : std::nullopt};
            }
            EXPECT_EQ(read, expected.read) << "cut at " << cut << (prefix ? ", prefix" : "");
            EXPECT_EQ(std::string_view(codes.data(), static_cast<std::size_t>(end - codes.data())),
                      expected.codes)
                << "cut at " << cut << (prefix ? ", prefix" : "");
            EXPECT_EQ(withoutCode, expected.withoutCode) << "cut at " << cut;
        }
    }
}

// Long enough that the two-byte steps run for a while between the other characters.
const std::string kCyrillic = "Съешь же ещё этих мягких французских булок, да выпей чаю. ";

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Encoder_,
    testing::Values(
        StreamCase{"Cyrillic", "windows-1251", kCyrillic + kCyrillic},
        StreamCase{"ASCII", "windows-1252", "The quick brown fox jumps over the lazy dog."},
        StreamCase{"no codes but blanks", "windows-1252", kCyrillic},
        StreamCase{"three and four bytes", "windows-1251",
                   kCyrillic + "\u2014 \u20AC5 \U0001F600" + kCyrillic},
        // Ill-formed: a lone continuation, overlong forms, a surrogate, a lead
        // without its continuation, a lead cut off by the end.
        StreamCase{"a lone continuation", "windows-1251", kCyrillic + "\x80" + kCyrillic},
        StreamCase{"overlong C1 BF", "windows-1251", kCyrillic + "\xC1\xBF"},
        StreamCase{"overlong C0 80", "windows-1251", kCyrillic + "\xC0\x80"},
        StreamCase{"a surrogate", "windows-1251", kCyrillic + "\xED\xA0\x80"},
        StreamCase{"a lead before ASCII", "windows-1251",
                   kCyrillic +
                       "\xD0"
                       "A" +
                       kCyrillic},
        StreamCase{"a lead at the end", "windows-1251", kCyrillic + "\xD0"},
        // The same right after a letter, where two letters are read at once.
        StreamCase{"overlong in a word", "windows-1251", "Съешь\xC1\xBFже"},
        StreamCase{"overlong before a blank", "windows-1251", "Съешь\xC1\xBF же"},
        StreamCase{"overlong after a blank", "windows-1251", "Съешь \xC0\x80же"},
        StreamCase{"a lone continuation in a word", "windows-1251", "Съе\x80шь"},
        StreamCase{"three bytes in a word", "windows-1251", "Съе\u20ACшь же"},
        StreamCase{"two of three at the end", "windows-1251", kCyrillic + "\xE2\x80"},
        StreamCase{"no lead F8", "windows-1251", "\xF8"},
        // Letters of another alphabet, which the page has no code for, and "?".
        StreamCase{"Greek letters and ?", "windows-1251", "\u03B1?\u03B2 \u0416?"}));

// `n` copies of `bytes`.
std::string Repeated(std::string_view bytes, std::size_t n) {
    std::string all;
    for (std::size_t i = 0; i < n; ++i) {
        all += bytes;
    }
    return all;
}

class Utf8EncoderLong_ : public testing::TestWithParam<StreamCase> {};

// Texts longer than the encoder reads in one go, in one slice: the same codes, the same
// offset of the first ill-formed byte and the same count as the text's, in both forms.
TEST_P(Utf8EncoderLong_, CodesInOneSlice) {
    const auto& [what, pageName, bytes] = GetParam();
    const CodePage page = Page(pageName);
    for (const bool prefix : {false, true}) {
        const StreamExpected expected = ExpectedOf(bytes, prefix, page);
        std::string codes(EncodedRoom(bytes.size(), prefix), '\0');
        std::size_t withoutCode = 0;
        const EncodedUtf8 encoded =
            Utf8Encoder(page, prefix).Encode(bytes, true, false, codes.data(), withoutCode);
        EXPECT_EQ(encoded.read, expected.read) << (prefix ? "prefix" : "plain");
        EXPECT_EQ(
            std::string_view(codes.data(), static_cast<std::size_t>(encoded.end - codes.data())),
            expected.codes)
            << (prefix ? "prefix" : "plain");
        EXPECT_EQ(withoutCode, expected.withoutCode) << (prefix ? "prefix" : "plain");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8EncoderLong_,
    testing::Values(
        StreamCase{"Cyrillic", "windows-1251", Repeated(kCyrillic, 1000)},
        // Every letter without a code, more of them than an overlong form's tally.
        StreamCase{"Greek letters", "windows-1251", Repeated("\u03B1\u03B2", 40000)},
        StreamCase{"overlong far on", "windows-1251", Repeated(kCyrillic, 1000) + "\xC0\x80"},
        StreamCase{"overlong at the start", "windows-1251", "\xC1\xBF" + Repeated(kCyrillic, 1000)},
        StreamCase{"Greek, then overlong", "windows-1251",
                   Repeated("\u03B1\u03B2", 40000) + "\xC1\xBF"}));

}  // namespace
}  // namespace glyphora
