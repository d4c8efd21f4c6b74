// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "codepage/text.h"

namespace glyphora {

struct Utf8Read {
    // The bytes read; when the input is not at its end, an incomplete character at the end
    // of `bytes` is left for the next call.
    std::size_t consumed = 0;
    // The offset in `bytes` of the first byte that starts no well-formed character.
    std::optional<std::size_t> invalidAt;

    bool operator==(const Utf8Read&) const = default;
};

// Appends the characters of the UTF-8 `bytes` to `out`, stopping before the first
// ill-formed sequence (overlong forms, surrogates and code points above U+10FFFF included).
// `atEnd` says that no more bytes follow, so that a character cut off is ill-formed too.
Utf8Read AppendUtf8(std::string_view bytes, bool atEnd, Text& out);

// Appends `text` to `out` as UTF-8; a lone surrogate becomes U+FFFD.
void AppendAsUtf8(TextView text, std::string& out);

}  // namespace glyphora
