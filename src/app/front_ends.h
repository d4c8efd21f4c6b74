// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepage/code_page.h"
#include "codepage/text.h"

namespace glyphora {

// The window, which lives in a Qt plugin of its own: loads the plugin and runs it, returning
// its exit status, or says on standard error why the plugin did not load. With `shown`, it
// opens on that text converted in the symbol box.
int OpenWindow(int argc, char* argv[], const CodePage& page, char16_t decimalSeparator,
               const Text* shown);

}  // namespace glyphora
