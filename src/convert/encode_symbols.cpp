// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "convert/encode_symbols.h"

#include <algorithm>
#include <array>

namespace glyphora {
namespace {

constexpr std::string_view kPlainSeparator = " ";
constexpr std::string_view kChrSeparator = " & ";

// Each code's term, "65 " or "Chr(65) & ": `before`, the digits, `after`. The last term
// loses `after`, which is what trimming the blanks at the end of the joined terms leaves.
template <bool kPrefix>
struct Form {
    static constexpr std::string_view before = kPrefix ? "Chr(" : "";
    static constexpr std::string_view after = kPrefix ? ") & " : kPlainSeparator;
    static constexpr std::string_view lastAfter = kPrefix ? ")" : "";
    // Room for the longest term, so that every term is copied with one fixed length.
    static constexpr std::size_t kRoom = before.size() + 3 + after.size();

    struct Term {
        std::array<char, kRoom> units{};
        std::size_t size = 0;
    };

    // The term of every code, so that writing a code is one short copy.
    static constexpr std::array<Term, 256> kTerms = [] {
        std::array<Term, 256> all{};
        for (unsigned code = 0; code < all.size(); ++code) {
            Term& t = all[code];
            const auto put = [&](char c) { t.units[t.size++] = c; };
            for (const char c : before) {
                put(c);
            }
            if (code >= 100) {
                put(static_cast<char>('0' + code / 100));
            }
            if (code >= 10) {
                put(static_cast<char>('0' + code / 10 % 10));
            }
            put(static_cast<char>('0' + code % 10));
            for (const char c : after) {
                put(c);
            }
        }
        return all;
    }();
};

// The codes are ASCII, so they are written alike as UTF-16 and as UTF-8.
template <bool kPrefix, typename Result>
Result Encode(TextView text, const CodePage& page, std::size_t& withoutCode) {
    using F = Form<kPrefix>;
    // Sized once for the longest terms and cut to length at the end.
    Result result(text.size() * F::kRoom, '\0');
    auto* const begin = result.data();
    auto* out = begin;
    std::size_t unknown = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t ch = NextChar(text, pos);
        const Code code = page.Asc(ch);
        unknown += code == '?' && ch != U'?' ? 1U : 0U;
        const auto& term = F::kTerms[code];
        // The whole room is copied, a fixed length, and the next term overwrites the rest.
        std::copy(term.units.begin(), term.units.end(), out);
        out += term.size;
    }
    if (out != begin) {
        out -= F::after.size();
        out = std::copy(F::lastAfter.begin(), F::lastAfter.end(), out);
    }
    result.resize(static_cast<std::size_t>(out - begin));
    withoutCode += unknown;
    return result;
}

}  // namespace

Text EncodeSymbols(TextView text, bool prefix, const CodePage& page) {
    std::size_t withoutCode = 0;
    return prefix ? Encode<true, Text>(text, page, withoutCode)
                  : Encode<false, Text>(text, page, withoutCode);
}

std::string EncodeSymbolsUtf8(TextView text, bool prefix, const CodePage& page,
                              std::size_t& withoutCode) {
    return prefix ? Encode<true, std::string>(text, page, withoutCode)
                  : Encode<false, std::string>(text, page, withoutCode);
}

std::string_view CodeSeparator(bool prefix) {
    return prefix ? kChrSeparator : kPlainSeparator;
}

}  // namespace glyphora
