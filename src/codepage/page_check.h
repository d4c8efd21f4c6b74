// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "codepage/byte_table.h"

namespace glyphora {

// Why a page cannot serve as the program's code page, and the first byte that shows it.
struct PageFault {
    enum class Reason : unsigned char {
        MultiByte,  // a byte is not a character on its own
        NotAscii,   // a byte below 128 is not the ASCII character of its number
    };
    Reason reason;
    unsigned byte;
    ByteMeaning meaning;

    bool operator==(const PageFault&) const = default;
};

// Nothing when every byte is one character or undefined and bytes 0 to 127 are ASCII, as
// the character table describes them; otherwise the first fault, multi-byte before ASCII.
std::optional<PageFault> FindPageFault(const ByteTable& table);

}  // namespace glyphora
