// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

#include "codepage/text.h"

namespace glyphora {

// When `s` is exactly what the number-to-text conversion writes for its own value (at most
// 15 significant digits in fixed notation, no superfluous zeros, the user's
// `decimalSeparator`), that value rounded to an integer with halves going to the even
// neighbour; otherwise nothing.
std::optional<std::int64_t> RoundedPlainNumber(TextView s, char16_t decimalSeparator);

}  // namespace glyphora
