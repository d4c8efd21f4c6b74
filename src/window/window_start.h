// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepage/code_page.h"
#include "codepage/text.h"

namespace glyphora {

// The window's start-up: builds the character table of `page`, then shows the window until
// the user closes it. `decimalSeparator` is that of the user's number settings. With
// `shown`, the window opens on that text as if the user had typed it into the symbol box and
// pressed Enter.
int Main(int argc, char* argv[], const CodePage& page, char16_t decimalSeparator,
         const Text* shown);

// The window lives in a module of its own, loaded only when the window opens, so that the
// command line starts without the graphical libraries. The module holds its build's
// identity, which the program reads before it calls the module's one entry; the entry
// takes the program's identity first and refuses one that is not its own, so that neither
// hands or takes objects of another build.
inline constexpr const char* kWindowModule = "glyphora-window.so";
inline constexpr const char* kWindowIdentity = "glyphora_window_identity";
inline constexpr const char* kWindowStart = "glyphora_window_start";
using WindowStart = int(const char* programIdentity, int argc, char* argv[], const CodePage* page,
                        char16_t decimalSeparator, const Text* shown);

}  // namespace glyphora

extern "C" const char glyphora_window_identity[];
extern "C" glyphora::WindowStart glyphora_window_start;
