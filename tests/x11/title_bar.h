// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <vector>

namespace glyphora::x11 {

// The right part of the title bar that the window manager draws above `window`, where the
// buttons are (the window's title, centred, and an icon on the left stay out of it), as the
// screen shows it (`fromScreen`) or else as the frame's own top-level window holds it, once
// `window` is the active one and its title bar is drawn (the same three times in a row).
// Nothing if it does not get there in time.
std::optional<std::vector<unsigned long>> TitleButtons(Display* display, Window window,
                                                       bool fromScreen);

// A bare window of the probe's own, of the size of `like`, either of a size fixed before it
// is mapped, as the window manager should take the program's window, or of a size the user
// may change, which a window manager gives a maximize button. Mapped while it lives.
class ReferenceWindow {
  public:
    ReferenceWindow(Display* display, Window like, bool fixedSize);
    ~ReferenceWindow();
    ReferenceWindow(const ReferenceWindow&) = delete;
    ReferenceWindow& operator=(const ReferenceWindow&) = delete;

    Window Id() const { return window_; }

    // Waits until the window manager offers maximizing the window exactly when its size is
    // not fixed, as it does once it has read its size hints; false if the time runs out.
    bool WaitUntilManaged() const;

  private:
    Display* display_;
    bool fixedSize_;
    Window window_;
};

}  // namespace glyphora::x11
