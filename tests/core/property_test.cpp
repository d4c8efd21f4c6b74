// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

#include "chartable/char_table.h"
#include "codepage/locale_code_page.h"
#include "convert/decode_codes.h"
#include "convert/encode_symbols.h"
#include "test_support.h"

namespace glyphora {
namespace {

constexpr int kTexts = 500;
constexpr int kMaxLength = 64;

// GLYPHORA_SEED=<n> repeats a run that failed; every failure names the seed it ran with.
std::mt19937::result_type Seed() {
    const char* seed = std::getenv("GLYPHORA_SEED");
    return seed != nullptr ? static_cast<std::mt19937::result_type>(std::stoul(seed)) : 20240611;
}

std::string SeedTrace() {
    return "GLYPHORA_SEED=" + std::to_string(Seed());
}

int Uniform(std::mt19937& rng, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
}

struct Sample {
    Text text;
    Text expected;  // what a round trip gives back
};

// A random character that `page` cannot represent, which comes back as "?": one of another
// script, a surrogate pair, or a lone surrogate (a high one followed by "a", so that it stays
// alone).
void AppendForeignChar(std::mt19937& rng, const CodePage& page, Sample& sample) {
    while (true) {
        switch (Uniform(rng, 0, 3)) {
            case 0: {
                const auto ch = static_cast<char16_t>(Uniform(rng, 0x80, 0xFFFF));
                const bool surrogate = ch >= 0xD800 && ch <= 0xDFFF;
                if (surrogate || page.Chr(page.Asc(ch)) == ch) {
                    continue;
                }
                sample.text += ch;
                sample.expected += u'?';
                return;
            }
            case 1: {
                const auto ch = static_cast<char32_t>(Uniform(rng, 0x10000, 0x10FFFF)) - 0x10000;
                sample.text += static_cast<char16_t>(0xD800 + (ch >> 10));
                sample.text += static_cast<char16_t>(0xDC00 + (ch & 0x3FF));
                sample.expected += u'?';
                return;
            }
            case 2:
                sample.text += static_cast<char16_t>(Uniform(rng, 0xDC00, 0xDFFF));
                sample.expected += u'?';
                return;
            default:
                sample.text += static_cast<char16_t>(Uniform(rng, 0xD800, 0xDBFF));
                sample.text += u'a';
                sample.expected += u"?a";
                return;
        }
    }
}

// Characters of `page` and, one in `foreignOneIn` times (never for 0), ones it cannot
// represent.
Sample RandomText(std::mt19937& rng, const CodePage& page, int foreignOneIn) {
    Sample sample;
    const int length = Uniform(rng, 0, kMaxLength);
    for (int i = 0; i < length; ++i) {
        if (foreignOneIn > 0 && Uniform(rng, 1, foreignOneIn) == 1) {
            AppendForeignChar(rng, page, sample);
        } else {
            const auto code = static_cast<Code>(Uniform(rng, 0, 255));
            // A code without a character gives none to the text.
            if (page.Defined(code)) {
                sample.text += page.Chr(code);
                sample.expected += page.Chr(code);
            }
        }
    }
    return sample;
}

struct RoundTripCase {
    const char* name;
    int foreignOneIn;  // 0: none
};

using RoundTripParam = std::tuple<std::string_view, RoundTripCase>;

// "windows-1252, and foreign ones": the page and the kind of text, for the test's name.
void PrintTo(const RoundTripParam& param, std::ostream* os) {
    *os << std::get<0>(param) << ", " << std::get<1>(param).name;
}

class RoundTripProperty : public testing::TestWithParam<RoundTripParam> {};

// Decoding the codes of a text gives the text back.
TEST_P(RoundTripProperty, CodesDecodeToTheText) {
    const auto& [pageName, kind] = GetParam();
    const CodePage page = Page(pageName);
    SCOPED_TRACE(SeedTrace());
    std::mt19937 rng(Seed());
    for (int i = 0; i < kTexts; ++i) {
        const Sample sample = RandomText(rng, page, kind.foreignOneIn);
        for (const bool prefix : {false, true}) {
            const Text codes = EncodeSymbols(sample.text, prefix, page);
            for (const char16_t separator : {u'.', u','}) {
                const DecodeResult result = DecodeCodes(codes, page, separator);
                ASSERT_EQ(result.symbols, sample.expected)
                    << "text " << i << " \"" << Utf8(sample.text) << "\", codes \"" << Utf8(codes)
                    << "\", separator " << static_cast<char>(separator);
                ASSERT_FALSE(result.corrected.has_value()) << "codes \"" << Utf8(codes) << '"';
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Supported, RoundTripProperty,
                         testing::Combine(testing::ValuesIn(LocaleCodePages()),
                                          testing::Values(RoundTripCase{"its characters", 0},
                                                          RoundTripCase{"and foreign ones", 4})));

class EveryCode : public testing::TestWithParam<std::string_view> {};

TEST_P(EveryCode, RoundTripsAndHasWellFormedTexts) {
    const CodePage page = Page(GetParam());
    const CharTable table = TableOf(page);
    for (int i = 0; i < 256; ++i) {
        const auto code = static_cast<Code>(i);
        SCOPED_TRACE("code " + std::to_string(i));
        if (page.Defined(code)) {
            EXPECT_EQ(page.Asc(page.Chr(code)), code);
        } else {
            EXPECT_EQ(table[code].Simb, kNoCharacter.simb);
            EXPECT_EQ(table[code].Title, kNoCharacter.title);
            EXPECT_EQ(table[code].Note, kNoCharacter.note);
        }

        const Text caption = ListCaption(table, code);
        const std::string opening = "Code " + std::to_string(i) + " = Simb ";
        const Text expectedOpening(opening.begin(), opening.end());
        EXPECT_TRUE(caption.starts_with(expectedOpening)) << Utf8(caption);
        EXPECT_EQ(TextView(caption).substr(expectedOpening.size()), table[code].Simb);
        EXPECT_FALSE(table[code].Simb.empty());

        // Three lines, CR LF between, the first and the third indented by three blanks.
        const Text description = DescriptionText(table, code);
        EXPECT_EQ(std::count(description.begin(), description.end(), u'\r'), 2)
            << Utf8(description);
        EXPECT_EQ(std::count(description.begin(), description.end(), u'\n'), 2)
            << Utf8(description);
        const std::size_t first = description.find(u"\r\n");
        const std::size_t second = description.rfind(u"\r\n");
        ASSERT_NE(first, Text::npos) << Utf8(description);
        ASSERT_NE(first, second) << Utf8(description);
        EXPECT_TRUE(description.starts_with(u"   ")) << Utf8(description);
        EXPECT_TRUE(TextView(description).substr(second + 2).starts_with(u"   "))
            << Utf8(description);
    }
}

INSTANTIATE_TEST_SUITE_P(Supported, EveryCode, testing::ValuesIn(LocaleCodePages()));

}  // namespace
}  // namespace glyphora
