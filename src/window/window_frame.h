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
// the window system reports, asked for before the window is first mapped where the window
// system allows it; without a report a frame of `kDesignedFrameHeight` is assumed. Where
// the frame is taller than that, the window grows by the difference, so that its inner
// area keeps the designed height.
class WindowFrame : public QObject {
    Q_OBJECT

  public:
    WindowFrame(QWidget& window, int innerWidthTwips, int outerHeightTwips);
    ~WindowFrame() override;

    void setOuterHeight(int twips);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The frame as the window system reports it, if it does.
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
    bool shown_ = false;
    bool centredByReport_ = false;
    std::unique_ptr<X11FrameExtents> x11_;
};

}  // namespace glyphora
