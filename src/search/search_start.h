// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtPlugin>

#include "codepage/code_page.h"
#include "glyphora_version.h"

namespace glyphora {

// The desktop search service: answers GNOME Shell's and KRunner's searches on the session
// bus until it has been idle for a while, on the program's core application. `page` is the
// code page of queries that name none.
int SearchMain(const CodePage& page, char16_t decimalSeparator);

// The service lives in a Qt plugin of its own, which the program loads only when the bus
// starts it, so that the command line starts without Qt D-Bus. This is what the plugin
// offers the program: SearchMain, on the program's objects.
class SearchFrontEnd {
  public:
    virtual ~SearchFrontEnd() = default;
    virtual int serve(const CodePage& page, char16_t decimalSeparator) = 0;
};

// The plugin's file, in the program's folder of plugins.
inline constexpr const char* kSearchPlugin = "glyphora-search.so";

}  // namespace glyphora

// Versioned as the window's interface is (window/window_start.h).
#define GLYPHORA_SEARCH_IID "org.glyphora.Glyphora.Search/" GLYPHORA_VERSION
Q_DECLARE_INTERFACE(glyphora::SearchFrontEnd, GLYPHORA_SEARCH_IID)
