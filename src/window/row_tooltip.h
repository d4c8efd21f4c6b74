// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "codepage/code_page.h"

namespace glyphora {

class CodeList;

// The tooltip of a list row: the code in decimal, hexadecimal and octal and the Unicode
// code point of its character, «Code 192 · 0xC0 · 0o300 · U+0410» in windows-1251, so that
// what codes 128 to 255 stand for in the code page in use is plain.
QString RowToolTip(const CodePage& page, Code code);

// Shows the tooltip of the row under the pointer when it rests on `list`; row numbers are
// codes. A tooltip is made only when asked for, so that start-up makes none. The list owns
// what this installs; `page` must outlive it.
void ShowRowToolTips(CodeList& list, const CodePage& page);

}  // namespace glyphora
