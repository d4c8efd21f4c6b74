// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepage/code_page.h"

namespace glyphora {

// Loads the window's module from its fixed place relative to the program (the program's
// private folder under lib), and runs the window. Returns its exit status, or says on standard
// error why the module did not load.
int OpenWindow(int argc, char* argv[], const CodePage& page, char16_t decimalSeparator);

}  // namespace glyphora
