// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QWindow;
struct xcb_connection_t;

namespace glyphora {

// The frame that an X11 window manager draws around a top-level window, as its
// _NET_FRAME_EXTENTS (Extended Window Manager Hints) report it: asked for before the window is
// mapped, and followed whenever the window manager changes it later (a new theme, a restart).
// Extents that no frame on the screen can have, written by some other client, are ignored. On any
// other platform it knows nothing.
class X11FrameExtents : public QAbstractNativeEventFilter {
  public:
    // Follows the frame of `window`, whose native window must exist. `changed` runs whenever
    // the window manager reports a frame.
    X11FrameExtents(const QWindow& window, std::function<void()> changed);
    ~X11FrameExtents() override;
    X11FrameExtents(const X11FrameExtents&) = delete;
    X11FrameExtents& operator=(const X11FrameExtents&) = delete;

    // Asks the window manager which frame it will draw and waits briefly for the answer.
    // Call it before the window is first mapped.
    void request();

    // The window is shown in its frame: from now on the frame last reported is the one drawn,
    // no frame included. Call it when the window is first exposed.
    void markExposed();

    // Whether the window is on X11, where the window manager reports the frame this way.
    bool onX11() const { return connection_ != nullptr; }

    // The frame as last reported, in Qt's device-independent pixels; no margins
    // when no window manager runs, nothing while the frame is unknown.
    std::optional<QMargins> margins() const;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    // Keeps `extents` (left, right, top, bottom) as the frame if a window manager could have
    // drawn it; otherwise keeps the last frame and returns false.
    bool take(const std::array<std::uint32_t, 4>& extents);

    const QWindow& qtWindow_;
    xcb_connection_t* connection_ = nullptr;
    std::uint32_t window_ = 0;
    std::uint32_t root_ = 0;
    std::uint32_t extentsAtom_ = 0;
    std::uint32_t supportedAtom_ = 0;
    std::uint32_t requestAtom_ = 0;
    std::function<void()> changed_;
    // In the X server's pixels.
    std::optional<QMargins> margins_;
    bool exposed_ = false;
};

}  // namespace glyphora
