// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "codepage/code_page.h"
#include "codepage/text.h"

namespace glyphora {

struct DecodeResult {
    Text symbols;
    // The code text to show instead, set only when a single number was out of range.
    std::optional<Text> corrected;

    bool operator==(const DecodeResult&) const = default;
};

// The characters of a code text in one of three forms: a single number ("65", "-2.5"),
// a Chr list ("Chr(72) & Chr(105)") or numbers separated by blanks ("72 105"). Codes are
// clamped to 0..255. `decimalSeparator` is that of the user's number settings: a single
// number with a fraction counts as one only where it is ".".
DecodeResult DecodeCodes(TextView text, const CodePage& page, char16_t decimalSeparator);

}  // namespace glyphora
