// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace glyphora::x11 {

using Clock = std::chrono::steady_clock;

struct Size {
    int width = 0;
    int height = 0;
};

// Opens the display named by DISPLAY for the watching program `who`, with a connection that
// the programs it starts do not inherit; says why on failure.
Display* OpenDisplay(const char* who);

// The process that owns `window`, as the toolkit records it on the window.
std::optional<pid_t> WindowPid(Display* display, Window window);

// Follows the top-level windows of an X display from outside, as a user's tools see them,
// with or without a window manager: when they are first mapped and what size they have.
// Sizes come from the server's notifications in order, so the size at a map is the size
// the window really had at that moment, not one read a little later.
class WindowWatch {
  public:
    // Watches from now on; create it before starting the program to watch.
    explicit WindowWatch(Display* display);

    // Waits until a top-level window of process `pid` is mapped and returns it; nothing if
    // the process ends first (it is then reaped) or the time runs out.
    std::optional<Window> WaitForMap(pid_t pid, Clock::duration timeout);

    // Handles notifications until `done` holds, asking it after each batch; false if the
    // time runs out first.
    bool WaitUntil(const std::function<bool()>& done, Clock::duration timeout);

    // The size of `window` after the last notification handled.
    Size SizeOf(Window window) const;

    // Handles every notification the server has sent until now.
    void HandleSent();

    // Whether the property `property` of `window` has changed since the window was first
    // mapped, as far as the notifications handled tell.
    bool ChangedAfterMap(Window window, Atom property) const;

  private:
    // Handles every notification that arrives before `deadline`, returning after the
    // first batch; false once the deadline has passed.
    bool HandleNext(Clock::time_point deadline);
    void Handle(const XEvent& event);

    Display* display_;
    std::map<Window, Size> sizes_;
    std::set<Window> shown_;
    std::set<std::pair<Window, Atom>> changedAfterMap_;
    std::optional<Window> mapped_;
};

}  // namespace glyphora::x11
