// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/window_frame.h"

#include <QScreen>
#include <QWindow>

#include "window/layout.h"

namespace glyphora {

// Sizes a window by its outer height and places it by its frame: SetFixedOuterSize takes
// FrameHeight off the wanted outer height, and CentreOnScreen centres the rectangle that includes
// the frame.
int FrameHeight(const QWidget& window) {
    if (const QWindow* handle = window.windowHandle(); handle != nullptr && window.isVisible()) {
        const QMargins frame = handle->frameMargins();
        // Margins that add up to 0 count as no report, so the assumed height is taken.
        if (const int height = frame.top() + frame.bottom(); height > 0) {
            return height;
        }
    }
    return TwipsToPixels(kAssumedFrameHeight);
}

void SetFixedOuterSize(QWidget& window, int innerWidthTwips, int outerHeightTwips) {
    window.setFixedSize(TwipsToPixels(innerWidthTwips),
                        TwipsToPixels(outerHeightTwips) - FrameHeight(window));
}

void CentreOnScreen(QWidget& window) {
    QRect frame = window.frameGeometry();
    frame.moveCenter(window.screen()->availableGeometry().center());
    window.move(frame.topLeft());
}

}  // namespace glyphora
