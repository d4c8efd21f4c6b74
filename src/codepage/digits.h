// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <charconv>
#include <cstdint>
#include <string>

#include "codepage/ascii.h"

namespace glyphora {

// `value` in `base` with upper-case letters, padded with zeros to `width` digits: the
// hexadecimal and octal forms in which the program shows codes and code points
// (0x«C0», 0o«300», U+«0410»).
inline std::string PaddedDigits(std::uint32_t value, int base, std::size_t width) {
    char digits[32];
    const char* end = std::to_chars(digits, digits + sizeof digits, value, base).ptr;
    std::string text(static_cast<const char*>(digits), end);
    for (char& c : text) {
        c = AsciiUpper(c);
    }
    if (text.size() < width) {
        text.insert(0, width - text.size(), '0');
    }
    return text;
}

}  // namespace glyphora
