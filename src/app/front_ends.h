// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepage/code_page.h"
#include "codepage/text.h"

namespace glyphora {

// The front ends that live in Qt plugins of their own. Each loads its plugin and runs it,
// returning its exit status, or says on standard error why the plugin did not load.

// The window; with `shown`, it opens on that text converted in the symbol box.
int OpenWindow(int argc, char* argv[], const CodePage& page, char16_t decimalSeparator,
               const Text* shown);

// The desktop search service on the session bus, run on the program's core application.
int ServeSearch(const CodePage& page, char16_t decimalSeparator);

}  // namespace glyphora
