// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

#include "codepage/code_page.h"
#include "window/box_colors.h"
#include "window/controls.h"

namespace glyphora {

class CodeList;

// Names and describes `window` and its controls for assistive technology and makes each box
// the buddy of its label. The conversion boxes describe their direction themselves.
void NameControls(QWidget& window, const Controls& controls);

// Describes the list of codes for assistive technology, with the code page it shows.
void DescribeCodeList(CodeList& list, const CodePage& page);

// What the background colour of a conversion box tells a sighted user: whether the next
// conversion starts from the box, fills it, or has no direction.
QString DirectionDescription(BoxColor color);

}  // namespace glyphora
