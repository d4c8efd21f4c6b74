// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepage/code_page.h"
#include "codepage/text.h"

namespace glyphora {

// The codes of the characters of `text`: "72 105", or with `prefix` "Chr(72) & Chr(105)".
Text EncodeSymbols(TextView text, bool prefix, const CodePage& page);

// What stands between two codes in EncodeSymbols' result: " ", or with `prefix` " & ".
TextView CodeSeparator(bool prefix);

// How many characters of `text` the page cannot represent, which EncodeSymbols writes as 63.
std::size_t CountWithoutCode(TextView text, const CodePage& page);

}  // namespace glyphora
