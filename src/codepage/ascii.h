// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace glyphora {

// An ASCII letter in the other case, and any other character as it is: for the names of
// pages, digits and keywords, which are ASCII, so that the user's locale (which std::toupper
// follows) has no say in them.
template <typename Char>
constexpr Char AsciiUpper(Char c) {
    return c >= Char('a') && c <= Char('z') ? static_cast<Char>(c - Char('a') + Char('A')) : c;
}

template <typename Char>
constexpr Char AsciiLower(Char c) {
    return c >= Char('A') && c <= Char('Z') ? static_cast<Char>(c - Char('A') + Char('a')) : c;
}

template <typename Char>
constexpr bool IsAsciiLetterOrDigit(Char c) {
    return (c >= Char('0') && c <= Char('9')) || AsciiUpper(c) != AsciiLower(c);
}

// `text` with its ASCII letters in capitals, as the names of pages are compared.
inline std::string AsciiUpperText(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), AsciiUpper<char>);
    return upper;
}

}  // namespace glyphora
