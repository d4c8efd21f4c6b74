// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "codepage/code_page.h"
#include "codepage/text.h"

namespace glyphora {

// The codes of the characters of `text`: "72 105", or with `prefix` "Chr(72) & Chr(105)".
Text EncodeSymbols(TextView text, bool prefix, const CodePage& page);

// The same codes as UTF-8, which is ASCII for them. Adds to `withoutCode` how many
// characters of `text` the page cannot represent, which are written as 63.
std::string EncodeSymbolsUtf8(TextView text, bool prefix, const CodePage& page,
                              std::size_t& withoutCode);

// What stands between two codes: " ", or with `prefix` " & ".
std::string_view CodeSeparator(bool prefix);

}  // namespace glyphora
