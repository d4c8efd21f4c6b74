// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "codepage/code_page_catalog.h"

namespace glyphora::cli {

// One line, in the user's language, saying which page was refused and why, such as
// "UTF-8 is not a single-byte code page: byte 0xC2 is not a character on its own".
std::string RefusalMessage(const PageRefusal& refusal);

}  // namespace glyphora::cli
