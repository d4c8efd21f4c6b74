// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_watch.h"

#include <X11/Xatom.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>

namespace glyphora::x11 {
namespace {

// A window can be gone by the time the watch looks at it; that is no error of the watch.
int IgnoreError(Display* /*display*/, XErrorEvent* /*error*/) {
    return 0;
}

}  // namespace

Display* OpenDisplay(const char* who) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "%s: cannot open the display\n", who);
        return nullptr;
    }
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    return display;
}

// Gives nothing when the property is absent, has another type or format, or the request fails, for
// instance because the window has gone.
std::optional<pid_t> WindowPid(Display* display, Window window) {
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL,
                                          &type, &format, &items, &left, &data);
    std::optional<pid_t> pid;
    // Xlib hands over items of format 32 as C longs, eight bytes each on 64-bit Linux, hence the
    // read through unsigned long.
    if (status == Success && type == XA_CARDINAL && format == 32 && items == 1) {
        pid = static_cast<pid_t>(*reinterpret_cast<const unsigned long*>(data));
    }
    if (data != nullptr) {
        XFree(data);
    }
    return pid;
}

// The error handler holds for the whole process, not just this display. The sync makes sure the
// server has the selection before the constructor returns, so a window created afterwards is
// reported.
WindowWatch::WindowWatch(Display* display) : display_(display) {
    XSetErrorHandler(IgnoreError);
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
}

void WindowWatch::Handle(const XEvent& event) {
    switch (event.type) {
        case CreateNotify:
            // A window manager takes a window out of the root window into its frame; its
            // own notifications follow it there.
            if (event.xcreatewindow.parent == DefaultRootWindow(display_) &&
                event.xcreatewindow.override_redirect == False) {
                sizes_[event.xcreatewindow.window] = {event.xcreatewindow.width,
                                                      event.xcreatewindow.height};
                XSelectInput(display_, event.xcreatewindow.window,
                             StructureNotifyMask | PropertyChangeMask);
            }
            break;
        case ConfigureNotify:
            if (const auto known = sizes_.find(event.xconfigure.window); known != sizes_.end()) {
                known->second = {event.xconfigure.width, event.xconfigure.height};
            }
            break;
        case MapNotify:
            if (sizes_.contains(event.xmap.window)) {
                shown_.insert(event.xmap.window);
                // Keeps the first map until a caller resets mapped_; a later one does not replace
                // it.
                if (!mapped_) {
                    mapped_ = event.xmap.window;
                }
            }
            break;
        case PropertyNotify:
            // Properties set before the first map are left out. Deleting a property counts as a
            // change as well.
            if (shown_.contains(event.xproperty.window)) {
                changedAfterMap_.emplace(event.xproperty.window, event.xproperty.atom);
            }
            break;
        default:
            break;
    }
}

bool WindowWatch::HandleNext(Clock::time_point deadline) {
    // Xlib may already hold events it has read from the socket, which poll would not notice, so
    // the queue is asked first. Queued events are handled even past the deadline.
    if (XPending(display_) == 0) {
        // Rounded up, so that 0.4 ms left waits 1 ms instead of counting as expired.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return false;
        }
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        // Short, so that the caller sees a program that ends without a window.
        poll(&connection, 1, static_cast<int>(std::min<long>(left, 100)));
    }
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        Handle(event);
        // Stops right at a map and leaves later events queued, so SizeOf still gives the size at
        // that map.
        if (mapped_) {
            return true;
        }
    }
    return true;
}

std::optional<Window> WindowWatch::WaitForMap(pid_t pid, Clock::duration timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    while (HandleNext(deadline)) {
        if (mapped_) {
            const Window window = *mapped_;
            mapped_.reset();
            // A window without a recorded process compares unequal and is passed over.
            if (WindowPid(display_, window) == pid) {
                return window;
            }
        }
        int status = 0;
        // Works only for a child of this process; WNOHANG gives 0 while it still runs.
        if (waitpid(pid, &status, WNOHANG) == pid) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool WindowWatch::WaitUntil(const std::function<bool()>& done, Clock::duration timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    while (!done()) {
        if (!HandleNext(deadline)) {
            return false;
        }
        // Left set, it would end each batch after a single event. Maps seen here are therefore not
        // reported by a later WaitForMap.
        mapped_.reset();
    }
    return true;
}

void WindowWatch::HandleSent() {
    // The round trip brings every event sent before the server's reply into the queue.
    XSync(display_, False);
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        Handle(event);
    }
    mapped_.reset();
}

bool WindowWatch::ChangedAfterMap(Window window, Atom property) const {
    return changedAfterMap_.contains({window, property});
}

// A window that was never recorded gives 0 by 0.
Size WindowWatch::SizeOf(Window window) const {
    const auto known = sizes_.find(window);
    return known != sizes_.end() ? known->second : Size{};
}

}  // namespace glyphora::x11
