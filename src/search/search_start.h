// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "codepage/code_page.h"

namespace glyphora {

// The desktop search service: answers GNOME Shell's and KRunner's searches on the session
// bus until it has been idle for a while, on the core application that the caller made.
// `page` is the code page of queries that name none.
int SearchMain(const CodePage& page, char16_t decimalSeparator);

}  // namespace glyphora
