// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "convert/encode_symbols.h"

#include <algorithm>
#include <array>

namespace glyphora {
namespace {

// The decimal digits of every code, so that writing a code is one short copy.
struct Digits {
    // One unit more than the longest, so that the copy is a single four-byte move.
    std::array<char, 4> units{};
    std::size_t size = 0;
};

constexpr std::array<Digits, 256> kDigits = [] {
    std::array<Digits, 256> all{};
    for (unsigned code = 0; code < all.size(); ++code) {
        Digits& d = all[code];
        if (code >= 100) {
            d.units[d.size++] = static_cast<char>('0' + code / 100);
        }
        if (code >= 10) {
            d.units[d.size++] = static_cast<char>('0' + code / 10 % 10);
        }
        d.units[d.size++] = static_cast<char>('0' + code % 10);
    }
    return all;
}();

constexpr std::string_view kPlainSeparator = " ";
constexpr std::string_view kChrSeparator = " & ";

// The codes are ASCII, so they are written alike as UTF-16 and as UTF-8.
template <typename Unit>
Unit* Put(Unit* out, std::string_view ascii) {
    return std::copy(ascii.begin(), ascii.end(), out);
}

// Each code is written as `before` + digits + `after`; the last `after` is dropped, which
// is what trimming the blanks at the end of the joined terms leaves.
template <bool kPrefix, typename Result>
Result Encode(TextView text, const CodePage& page, std::size_t& withoutCode) {
    constexpr std::string_view before = kPrefix ? "Chr(" : "";
    constexpr std::string_view after = kPrefix ? ") & " : kPlainSeparator;
    constexpr std::string_view lastAfter = kPrefix ? ")" : "";

    // Sized once for the longest terms and cut to length at the end.
    Result result(text.size() * (before.size() + 3 + after.size()), '\0');
    auto* const begin = result.data();
    auto* out = begin;
    std::size_t unknown = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t ch = NextChar(text, pos);
        const Code code = page.Asc(ch);
        unknown += code == '?' && ch != U'?' ? 1U : 0U;
        const Digits& d = kDigits[code];
        out = Put(out, before);
        // Always four units, as the term's room allows with its separator, so the copy has
        // a fixed length; the separator then overwrites what is not a digit.
        std::copy(d.units.begin(), d.units.end(), out);
        out = Put(out + d.size, after);
    }
    if (out != begin) {
        out = Put(out - after.size(), lastAfter);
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
