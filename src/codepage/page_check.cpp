// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codepage/page_check.h"

namespace glyphora {

// Two passes over the table, so a partial byte at 0x80 is reported even when byte 0x5C already
// differs from ASCII.
std::optional<PageFault> FindPageFault(const ByteTable& table) {
    using Kind = ByteMeaning::Kind;
    for (unsigned byte = 0; byte < table.size(); ++byte) {
        if (table[byte].kind == Kind::Partial) {
            return PageFault{PageFault::Reason::MultiByte, byte, table[byte]};
        }
    }
    // Partial bytes are ruled out by now; an undefined byte from 128 up passes both loops.
    for (unsigned byte = 0; byte < 128; ++byte) {
        if (table[byte] != ByteMeaning{Kind::Character, byte}) {
            return PageFault{PageFault::Reason::NotAscii, byte, table[byte]};
        }
    }
    return std::nullopt;
}

}  // namespace glyphora
