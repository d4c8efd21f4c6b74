// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace glyphora {

// Text is UTF-16, as the window toolkit holds it; a character is one Unicode code point,
// so a surrogate pair is one character and a lone surrogate is a character of its own.
using Text = std::u16string;
using TextView = std::u16string_view;

// A position in the single-byte code page.
using Code = std::uint8_t;

// A unit of UTF-16 text or of UTF-8 bytes as its value. Every unit above 0x7F belongs to a
// character other than ASCII, so that a reader that keeps only ASCII characters reads either
// alike.
constexpr unsigned UnitValue(char16_t unit) {
    return unit;
}
constexpr unsigned UnitValue(char unit) {
    return static_cast<unsigned char>(unit);
}

// Reads the character that starts at `pos` and advances `pos` past it.
constexpr char32_t NextChar(TextView text, std::size_t& pos) {
    const char16_t unit = text[pos++];
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    if (high && pos < text.size()) {
        const char16_t low = text[pos];
        if (low >= 0xDC00 && low <= 0xDFFF) {
            ++pos;
            return 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{low} - 0xDC00);
        }
    }
    return unit;
}

// Calls `visit(character, units)` for every character of `text`, `units` being the
// character's own UTF-16 units.
template <typename Visit>
constexpr void ForEachChar(TextView text, Visit&& visit) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t ch = NextChar(text, pos);
        visit(ch, text.substr(start, pos - start));
    }
}

// `text` without blanks (U+0020) at either end.
constexpr TextView TrimBlanks(TextView text) {
    const std::size_t first = text.find_first_not_of(u' ');
    if (first == TextView::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

// Appends the decimal digits of `value`, without leading zeros.
inline void AppendDecimal(Text& out, std::uint64_t value) {
    char digits[20];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    for (const char* d = digits; d != end; ++d) {
        out.push_back(static_cast<char16_t>(*d));
    }
}

}  // namespace glyphora
