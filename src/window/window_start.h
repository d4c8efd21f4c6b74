// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtPlugin>

#include "codepage/code_page.h"
#include "codepage/text.h"
#include "glyphora_version.h"

namespace glyphora {

// The window's start-up: builds the character table of `page`, then shows the window until
// the user closes it. `decimalSeparator` is that of the user's number settings. With
// `shown`, the window opens on that text as if the user had typed it into the symbol box and
// pressed Enter.
int Main(int argc, char* argv[], const CodePage& page, char16_t decimalSeparator,
         const Text* shown);

// The window lives in a Qt plugin of its own, which the program loads only to open the
// window, so that the command line starts without Qt GUI and Qt Widgets. This is what the
// plugin offers the program: Main, on the program's objects.
class WindowFrontEnd {
  public:
    virtual ~WindowFrontEnd() = default;
    virtual int open(int argc, char* argv[], const CodePage& page, char16_t decimalSeparator,
                     const Text* shown) = 0;
};

// The plugin's file, in the program's folder of plugins.
inline constexpr const char* kWindowPlugin = "glyphora-window.so";

}  // namespace glyphora

// The program hands the plugin its own objects, whose layout may change with any release:
// the interface's version is the program's, and Qt's loader refuses a plugin of another.
#define GLYPHORA_WINDOW_IID "org.glyphora.Glyphora.Window/" GLYPHORA_VERSION
Q_DECLARE_INTERFACE(glyphora::WindowFrontEnd, GLYPHORA_WINDOW_IID)
