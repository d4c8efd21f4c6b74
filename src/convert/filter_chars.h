// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepage/code_page.h"
#include "codepage/text.h"

namespace glyphora {

// Keeps or drops each character of `text` by whether it occurs in `filter` from its second
// character on. The code of `filter`'s first character is the mode: 0 keeps the characters
// of the set, 1 keeps the others, any other mode keeps everything. Empty `text` or
// `filter` give the empty text. Running out of memory throws std::bad_alloc to the caller,
// as an empty result would pass for a text without codes.
Text FilterChars(TextView text, TextView filter, const CodePage& page);

}  // namespace glyphora
