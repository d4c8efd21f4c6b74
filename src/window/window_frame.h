// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace glyphora {

// The height of the title bar and border of `window` in pixels, as the window system
// reports it; `kAssumedFrameHeight` while the window is not shown or nothing is reported.
int FrameHeight(const QWidget& window);

// Makes the inner size of `window` fixed, `outerHeightTwips` high with its frame.
void SetFixedOuterSize(QWidget& window, int innerWidthTwips, int outerHeightTwips);

// Moves `window`, frame included, to the centre of its screen.
void CentreOnScreen(QWidget& window);

}  // namespace glyphora
