// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

#include "codepage/text.h"

namespace glyphora {

// The character before the caret, `caretUnits` being the caret position in UTF-16 units:
// the p-th character of `text`, p the number of characters before the caret, or the first
// character when the caret is at the very start. `text` must not be empty.
char32_t CharBeforeCaret(TextView text, std::size_t caretUnits);

}  // namespace glyphora
