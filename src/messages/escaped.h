// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace glyphora {

// `bytes` with its control characters (C0, DEL, C1 and Unicode's bidirectional controls),
// the bytes of invalid UTF-8 and the backslash written as C escapes (\n, \033,
// \342\200\256, \377, \\), as file names are quoted in messages; every other character as
// it is. So no text from outside can act on a terminal, reorder its line or pass for a line
// of its own.
std::string Escaped(std::string_view bytes);

}  // namespace glyphora
