// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "chartable/char_table.h"
#include "codepage/code_page.h"

namespace glyphora {

// The texts of one list row that the window shows or copies.

// The character of `code`: "A" for 65; nothing for a code that the page leaves undefined.
QString CharacterText(const CodePage& page, Code code);
// The decimal digits of `code`: "65".
QString CodeText(Code code);
// The term that stands for `code` in a code text: "Chr(65)".
QString ChrTerm(Code code);
// The description of `code` as the panel shows it. The core breaks lines with CR LF; Qt's
// boxes, and the desktop's other programs, break them with LF.
QString PanelText(const CharTable& table, Code code);
// The tooltip of the row of `code`: the code in decimal, hexadecimal and octal and the Unicode
// code point of its character, «Code 192 · 0xC0 · 0o300 · U+0410» in windows-1251, or that it
// has none, so that what codes 128 to 255 stand for in the code page in use is plain; then
// the page itself.
QString RowToolTip(const CodePage& page, Code code);
// The name of the code page in use, as tooltips give it: «Code page: windows-1251».
QString CodePageText(const CodePage& page);

}  // namespace glyphora
