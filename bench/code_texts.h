// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "codepage/text.h"

namespace glyphora::bench {

// The text lengths measured, in characters: 1 KiB, 64 KiB and 1 MiB.
inline constexpr std::array<std::size_t, 3> kSizes = {std::size_t{1} << 10, std::size_t{1} << 16,
                                                      std::size_t{1} << 20};

// Every input is drawn from a fixed seed, so runs measure the same texts.

// `size` printable ASCII characters, each of which is also its own code.
std::string MixedAscii(std::size_t size);

// Random byte values as "72 105 ...", as many as fit in `size` characters.
std::string NumberList(std::size_t size);

// Random byte values as "Chr(72) & Chr(105) & ...", as many as fit in `size` characters.
std::string ChrList(std::size_t size);

// Single numbers such as "65", "-300" or "2.5", as many as fit in `size` characters.
std::vector<std::string> PlainNumbers(std::size_t size);

// The same characters as UTF-16 text; `ascii` holds ASCII only.
Text Widen(const std::string& ascii);

}  // namespace glyphora::bench
