// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace glyphora {

// What one byte on its own means in a code page, as glibc's iconv reads it.
struct ByteMeaning {
    enum class Kind : unsigned char {
        Character,  // exactly one character, `ch`
        Undefined,  // the page leaves the byte unassigned
        Partial,    // the byte starts a longer sequence or stands for several characters
    };
    Kind kind = Kind::Undefined;
    char32_t ch = 0;

    bool operator==(const ByteMeaning&) const = default;
};

// The meaning of every byte 0 to 255, indexed by byte.
using ByteTable = std::array<ByteMeaning, 256>;

// The bytes of the page that iconv knows by `name` (any of its names, in any case), or
// nothing when iconv cannot convert from it; `openError`, if given, then tells why: EINVAL
// for a name that it does not know, else what stopped it (EMFILE, ENOMEM...).
std::optional<ByteTable> ReadByteTable(std::string_view name, int* openError = nullptr);

}  // namespace glyphora
