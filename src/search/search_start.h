// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepage/code_page.h"

namespace glyphora {

// The desktop search service: answers GNOME Shell's and KRunner's searches on the session
// bus until it has been idle for a while, on the program's core application. `page` is the
// code page of queries that name none.
int SearchMain(const CodePage& page, char16_t decimalSeparator);

// The service lives in a module of its own, loaded only when the bus starts it, so that the
// command line starts without QtDBus and libdbus. As the window's module, it holds its
// build's identity, which the program reads first, and its one entry refuses a program of
// another build.
inline constexpr const char* kSearchModule = "glyphora-search.so";
inline constexpr const char* kSearchIdentity = "glyphora_search_identity";
inline constexpr const char* kSearchStart = "glyphora_search_start";
using SearchStart = int(const char* programIdentity, const CodePage* page,
                        char16_t decimalSeparator);

}  // namespace glyphora

extern "C" const char glyphora_search_identity[];
extern "C" glyphora::SearchStart glyphora_search_start;
