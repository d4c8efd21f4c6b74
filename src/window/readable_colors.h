// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>

#include "window/box_colors.h"

namespace glyphora {

// How much two colours differ in lightness, from 1 (equal) to 21 (black and white), as
// WCAG 2 measures it.
double ContrastRatio(const QColor& first, const QColor& second);

// Text reads at this contrast or more.
inline constexpr double kTextContrast = 4.5;
// A selection or a caret stands out from what it is drawn on at this contrast or more.
inline constexpr double kMarkContrast = 3.0;

// `wanted` where it reaches `minimum` on `background`; else black or white, whichever
// stands out more, the text colours of light and dark schemes alike.
QColor ReadableColor(const QColor& wanted, const QColor& background, double minimum);

// The frame of a box that lies on the window's face, the button colour of `scheme`: halfway
// between the face and the text drawn on it, or the highlight for a box with the focus,
// at least at `kMarkContrast` with the face.
QColor BoundaryColor(const QPalette& scheme, QPalette::ColorGroup group, bool focused);

// What a widget draws on its background: a box or a list its ground, its text (and with it
// the caret) and its selection; a caption, such as that of a check box, only its text.
enum class Drawing { Surface, Caption };

// The colours of `scheme` for a widget that draws on `background`: the text takes the
// scheme's colour for text on that background where it reads, and so does the selection.
// Only the roles set here become the widget's own; the rest follows the scheme.
QPalette ReadablePalette(const QPalette& scheme, BoxColor background, Drawing drawing);

}  // namespace glyphora
