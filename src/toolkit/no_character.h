// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chartable/char_table.h"
#include "codepage/code_page.h"

namespace glyphora {

// The character table of `page` as the front ends show it: the rows of the codes that the
// page leaves undefined say so in the user's language. The catalogues are loaded only for a
// page that has such a code.
CharTable BuildShownCharTable(const CodePage& page);

// The row of `code` in that table, built alone; the catalogues are loaded only for a code that
// the page leaves undefined.
CharRow BuildShownCharRow(const CodePage& page, Code code);

}  // namespace glyphora
