// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QObject>
#include <memory>
#include <optional>

class QWidget;

namespace glyphora {

class X11FrameExtents;

// Keeps a top-level window at a fixed outer size, title bar and border included, and
// centres it on its screen by that outer size when it is first shown. The frame is the one
// that the window manager (X11) or the compositor (Wayland) reports, asked for before the
// window is first mapped where the window manager allows it; without a report a frame of
// `designedFrameHeight` is assumed. Where the frame is taller than that, the window grows by
// the difference, so that its inner area keeps the designed height. All sizes are in Qt's
// device-independent pixels.
class WindowFrame : public QObject {
    Q_OBJECT

  public:
    WindowFrame(QWidget& window, int innerWidth, int outerHeight, int designedFrameHeight);
    ~WindowFrame() override;

    void setOuterHeight(int height);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The frame as the window manager or the compositor reports it, if it does.
    std::optional<QMargins> reportedFrame() const;
    QMargins frame() const;
    void fixSize();
    void centre();
    // Fixes the size again, and centres the window again if the frame it was centred by
    // was only assumed.
    void frameChanged();

    QWidget& window_;
    const int innerWidth_;
    int outerHeight_;
    const int designedFrameHeight_;
    bool shown_ = false;
    bool centredByReport_ = false;
    std::unique_ptr<X11FrameExtents> x11_;
};

}  // namespace glyphora
