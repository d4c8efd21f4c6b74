// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "chartable/char_table.h"
#include "codepage/code_page.h"

namespace glyphora {

// The texts of one list row that the window shows or copies.

// The character of `code`: "A" for 65.
QString CharacterText(const CodePage& page, Code code);
// The decimal digits of `code`: "65".
QString CodeText(Code code);
// The term that stands for `code` in a code text: "Chr(65)".
QString ChrTerm(Code code);
// The description of `code` as the panel shows it. The core breaks lines with CR LF; the
// toolkit's boxes, and the desktop's other programs, break them with LF.
QString PanelText(const CharTable& table, Code code);

}  // namespace glyphora
