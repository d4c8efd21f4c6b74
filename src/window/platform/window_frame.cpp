// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/platform/window_frame.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "window/platform/x11_frame_extents.h"

namespace glyphora {

WindowFrame::WindowFrame(QWidget& window, int innerWidth, int outerHeight, int designedFrameHeight)
    : QObject(&window),
      window_(window),
      innerWidth_(innerWidth),
      outerHeight_(outerHeight),
      designedFrameHeight_(designedFrameHeight) {
    window_.installEventFilter(this);
    fixSize();
}

WindowFrame::~WindowFrame() = default;

void WindowFrame::setOuterHeight(int height) {
    outerHeight_ = height;
    fixSize();
}

bool WindowFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_.windowHandle() && event->type() == QEvent::Expose) {
        // By the time a window is exposed, Qt has drawn the frame where it draws it itself
        // (on Wayland), and an X11 window manager has reported the frame it drew.
        if (x11_) {
            x11_->markExposed();
        }
        frameChanged();
        return false;
    }
    if (watched != &window_) {
        return false;
    }
    // The show event comes before the window is mapped: the last moment to ask for the
    // frame, so that the window appears at its size and place.
    if (event->type() == QEvent::Show && !shown_) {
        shown_ = true;
        window_.windowHandle()->installEventFilter(this);
        x11_ =
            std::make_unique<X11FrameExtents>(*window_.windowHandle(), [this] { frameChanged(); });
        x11_->request();
        fixSize();
        centre();
    } else if (event->type() == QEvent::Move && shown_) {
        // Where the frame is known only through Qt (Wayland), Qt learns it once the window
        // sits in its frame, which moves it.
        frameChanged();
    }
    return false;
}

std::optional<QMargins> WindowFrame::reportedFrame() const {
    // On X11 only the window manager's own report counts: Qt's guess, made from
    // the window tree while the window manager is still framing the window, can be far off,
    // and it would take extents that any other client may write.
    if (x11_ && x11_->onX11()) {
        return x11_->margins();
    }
    if (const QWindow* handle = window_.windowHandle(); handle != nullptr && window_.isVisible()) {
        if (const QMargins margins = handle->frameMargins(); !margins.isNull()) {
            return margins;
        }
    }
    return std::nullopt;
}

QMargins WindowFrame::frame() const {
    return reportedFrame().value_or(QMargins(0, designedFrameHeight_, 0, 0));
}

void WindowFrame::fixSize() {
    const QMargins margins = frame();
    // A frame taller than the designed one makes the window taller instead of cutting the
    // lowest controls off.
    const int inner = std::max(outerHeight_ - margins.top() - margins.bottom(),
                               outerHeight_ - designedFrameHeight_);
    window_.setFixedSize(innerWidth_, inner);
}

void WindowFrame::centre() {
    centredByReport_ = reportedFrame().has_value();
    const QMargins margins = frame();
    QRect outer(QPoint(), window_.size().grownBy(margins));
    outer.moveCenter(window_.screen()->availableGeometry().center());
    // Placed by its inner area: Qt places a window by its frame only once it knows the frame
    // itself, which it learns only after the window is mapped.
    window_.setGeometry(outer.marginsRemoved(margins));
}

void WindowFrame::frameChanged() {
    fixSize();
    if (!centredByReport_ && reportedFrame()) {
        centre();
    }
}

}  // namespace glyphora
