// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

#include "codepage/code_page.h"
#include "window/controls.h"

namespace glyphora {

class CodeList;

// Makes `window` a window to assistive technology, which screen readers announce by its
// caption, instead of the client area that a plain top-level widget is. Qt keeps the first
// interface it makes for a widget, and Qt 6.8 makes the window's as soon as its
// title or its children change, so this comes first in the window's constructor.
void ActAsWindow(QWidget& window);

// Names and describes the controls for assistive technology and makes each box
// the buddy of its label. The conversion boxes describe their roles themselves.
void NameControls(const Controls& controls);

// Describes the list of codes for assistive technology, with the code page it shows.
void DescribeCodeList(CodeList& list, const CodePage& page);

}  // namespace glyphora
