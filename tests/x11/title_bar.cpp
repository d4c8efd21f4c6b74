// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "title_bar.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <chrono>
#include <memory>
#include <thread>

#include "window_watch.h"

namespace glyphora::x11 {
namespace {

constexpr auto kDrawnTimeout = std::chrono::seconds(15);
constexpr auto kPoll = std::chrono::milliseconds(150);
// How often the probe asks the window manager to activate the window, as a pager does.
constexpr int kPollsPerActivation = 10;

struct Free {
    void operator()(void* data) const { XFree(data); }
};

// A property as it is stored, or nothing.
struct Property {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    std::unique_ptr<unsigned char, Free> data;
};

Property Read(Display* display, Window window, const char* name) {
    Property property;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1 << 16, False,
                           AnyPropertyType, &property.type, &property.format, &property.items,
                           &left, &data) == Success) {
        property.data.reset(data);
    }
    return property;
}

void Copy(Display* display, Window from, Window to, const char* name) {
    const Property property = Read(display, from, name);
    if (property.type != None) {
        XChangeProperty(display, to, XInternAtom(display, name, False), property.type,
                        property.format, PropModeReplace, property.data.get(),
                        static_cast<int>(property.items));
    }
}

Window ActiveWindow(Display* display) {
    const Property property = Read(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW");
    if (property.type != XA_WINDOW || property.format != 32 || property.items < 1) {
        return None;
    }
    return static_cast<Window>(*reinterpret_cast<const long*>(property.data.get()));
}

void RequestActivation(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // from a pager, which window managers obey
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

// The window that holds `window` and its frame: the child of the root above it.
Window TopLevel(Display* display, Window window) {
    for (;;) {
        Window root = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) {
            return None;
        }
        if (children != nullptr) {
            XFree(children);
        }
        if (parent == root || parent == None) {
            return window;
        }
        window = parent;
    }
}

// A window may go or change while it is read; such errors make the reading fail, not the probe.
bool failed = false;
int NoteError(Display*, XErrorEvent*) {
    failed = true;
    return 0;
}

std::optional<std::vector<unsigned long>> ReadButtons(Display* display, Window window) {
    XSync(display, False);
    failed = false;
    const auto previous = XSetErrorHandler(NoteError);
    std::optional<std::vector<unsigned long>> pixels;
    const Property extents = Read(display, window, "_NET_FRAME_EXTENTS");
    const Window top = TopLevel(display, window);
    XWindowAttributes attributes{};
    if (extents.type == XA_CARDINAL && extents.format == 32 && extents.items == 4 && top != None &&
        XGetWindowAttributes(display, window, &attributes) != 0) {
        const auto* frame = reinterpret_cast<const long*>(extents.data.get());
        const long left = frame[0];
        const long right = frame[1];
        const long height = frame[2];
        int x = 0;
        int y = 0;
        Window child = None;
        XTranslateCoordinates(display, window, top, 0, 0, &x, &y, &child);
        const long width = left + attributes.width + right;
        const long start = x - left + width * 3 / 5;
        const long end = x + attributes.width + right;
        XImage* image =
            height > 0 ? XGetImage(display, top, static_cast<int>(start),
                                   static_cast<int>(y - height), static_cast<unsigned>(end - start),
                                   static_cast<unsigned>(height), AllPlanes, ZPixmap)
                       : nullptr;
        XSync(display, False);
        if (image != nullptr && !failed) {
            pixels.emplace();
            for (int row = 0; row < image->height; ++row) {
                for (int column = 0; column < image->width; ++column) {
                    // The colour only: a frame of depth 32 keeps an alpha channel.
                    pixels->push_back(XGetPixel(image, column, row) & 0xffffff);
                }
            }
        }
        if (image != nullptr) {
            XDestroyImage(image);
        }
    }
    XSetErrorHandler(previous);
    return failed ? std::nullopt : pixels;
}

}  // namespace

std::optional<std::vector<unsigned long>> TitleButtons(Display* display, Window window) {
    const auto deadline = Clock::now() + kDrawnTimeout;
    std::optional<std::vector<unsigned long>> last;
    for (int poll = 0; Clock::now() < deadline; ++poll) {
        if (ActiveWindow(display) != window) {
            if (poll % kPollsPerActivation == 0) {
                RequestActivation(display, window);
            }
            last.reset();
        } else {
            std::optional<std::vector<unsigned long>> now = ReadButtons(display, window);
            if (now && last && *now == *last) {
                return now;
            }
            last = std::move(now);
        }
        std::this_thread::sleep_for(kPoll);
    }
    return std::nullopt;
}

ReferenceWindow::ReferenceWindow(Display* display, Window like, bool fixedSize)
    : display_(display) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, like, &attributes);
    window_ = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0,
                                  static_cast<unsigned>(attributes.width),
                                  static_cast<unsigned>(attributes.height), 0, 0, 0xffffff);
    for (const char* name : {"WM_NAME", "_NET_WM_NAME", "_NET_WM_ICON"}) {
        Copy(display, like, window_, name);
    }
    // In the top left corner, whose title bar the program's window, in the centre, leaves
    // uncovered.
    XSizeHints hints{};
    hints.flags = USPosition;
    if (fixedSize) {
        hints.flags |= PMinSize | PMaxSize;
        hints.min_width = hints.max_width = attributes.width;
        hints.min_height = hints.max_height = attributes.height;
    }
    XSetWMNormalHints(display, window_, &hints);
    // Takes the focus when activated, as the program's window does.
    XWMHints focus{};
    focus.flags = InputHint;
    focus.input = True;
    XSetWMHints(display, window_, &focus);
    XMapWindow(display, window_);
    XSync(display, False);
}

ReferenceWindow::~ReferenceWindow() {
    XDestroyWindow(display_, window_);
    XSync(display_, False);
}

}  // namespace glyphora::x11
