// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "convert/encode_symbols.h"

#include <algorithm>
#include <array>

namespace glyphora {
namespace {

// The decimal digits of every code, so that writing a code is one short copy.
struct Digits {
    std::array<char16_t, 3> units{};
    std::size_t size = 0;
};

constexpr std::array<Digits, 256> kDigits = [] {
    std::array<Digits, 256> all{};
    for (unsigned code = 0; code < all.size(); ++code) {
        Digits& d = all[code];
        if (code >= 100) {
            d.units[d.size++] = static_cast<char16_t>(u'0' + code / 100);
        }
        if (code >= 10) {
            d.units[d.size++] = static_cast<char16_t>(u'0' + code / 10 % 10);
        }
        d.units[d.size++] = static_cast<char16_t>(u'0' + code % 10);
    }
    return all;
}();

constexpr TextView kPlainSeparator = u" ";
constexpr TextView kChrSeparator = u" & ";

char16_t* Put(char16_t* out, TextView text) {
    return std::copy(text.begin(), text.end(), out);
}

// Each code is written as `before` + digits + `after`; the last `after` is dropped, which
// is what trimming the blanks at the end of the joined terms leaves.
template <bool kPrefix>
Text Encode(TextView text, const CodePage& page) {
    constexpr TextView before = kPrefix ? TextView(u"Chr(") : TextView();
    constexpr TextView after = kPrefix ? TextView(u") & ") : kPlainSeparator;
    constexpr TextView lastAfter = kPrefix ? TextView(u")") : TextView();

    // Sized once for the longest terms and cut to length at the end.
    Text result(text.size() * (before.size() + 3 + after.size()), u'\0');
    char16_t* const begin = result.data();
    char16_t* out = begin;
    ForEachChar(text, [&](char32_t ch, TextView) {
        const Digits& d = kDigits[page.Asc(ch)];
        out = Put(out, before);
        // Always three units, as the term's room allows, so the copy has a fixed length.
        std::copy(d.units.begin(), d.units.end(), out);
        out = Put(out + d.size, after);
    });
    if (out != begin) {
        out = Put(out - after.size(), lastAfter);
    }
    result.resize(static_cast<std::size_t>(out - begin));
    return result;
}

}  // namespace

Text EncodeSymbols(TextView text, bool prefix, const CodePage& page) {
    return prefix ? Encode<true>(text, page) : Encode<false>(text, page);
}

TextView CodeSeparator(bool prefix) {
    return prefix ? kChrSeparator : kPlainSeparator;
}

std::size_t CountWithoutCode(TextView text, const CodePage& page) {
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Every ASCII character has its code, and most text is ASCII.
        pos += AsciiBlocks(text, pos);
        if (pos == text.size()) {
            break;
        }
        const char32_t ch = NextChar(text, pos);
        count += page.Asc(ch) == '?' && ch != U'?' ? 1U : 0U;
    }
    return count;
}

}  // namespace glyphora
