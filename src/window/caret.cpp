// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/caret.h"

#include <algorithm>

namespace glyphora {

// Reads from the start, since a character may take two units; the read before the loop covers
// caret 0, and a caret past the end counts as the end.
char32_t CharBeforeCaret(TextView text, std::size_t caretUnits) {
    const std::size_t end = std::min(caretUnits, text.size());
    std::size_t pos = 0;
    char32_t ch = NextChar(text, pos);
    while (pos < end) {
        ch = NextChar(text, pos);
    }
    return ch;
}

}  // namespace glyphora
