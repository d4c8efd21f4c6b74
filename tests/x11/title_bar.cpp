// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "title_bar.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "window_watch.h"

namespace glyphora::x11 {
namespace {

constexpr auto kDrawnTimeout = std::chrono::seconds(15);
constexpr auto kPoll = std::chrono::milliseconds(150);
// Drawn once it reads the same so many times in a row.
constexpr int kTimesSame = 3;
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

// The colours of a row of `window` as `from` (the window, or the screen's root) holds them.
std::vector<unsigned long> Row(Display* display, Window from, Window window, int row, int width) {
    int x = 0;
    int y = 0;
    Window child = None;
    XTranslateCoordinates(display, window, from, 0, row, &x, &y, &child);
    std::vector<unsigned long> pixels;
    if (XImage* image =
            XGetImage(display, from, x, y, static_cast<unsigned>(width), 1, AllPlanes, ZPixmap)) {
        for (int column = 0; column < width; ++column) {
            pixels.push_back(XGetPixel(image, column, 0) & 0xffffff);
        }
        XDestroyImage(image);
    }
    return pixels;
}

std::optional<std::vector<unsigned long>> ReadButtons(Display* display, Window window,
                                                      bool fromScreen) {
    XSync(display, False);
    failed = false;
    const auto previous = XSetErrorHandler(NoteError);
    std::optional<std::vector<unsigned long>> pixels;
    const Property extents = Read(display, window, "_NET_FRAME_EXTENTS");
    // A compositing window manager may draw the frame only on the screen (KWin 6), others
    // into the frame's window, which is all that an X server whose screen a Wayland
    // compositor shows has.
    const Window top = fromScreen ? DefaultRootWindow(display) : TopLevel(display, window);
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
        // The frame's rounded corner, which blends with what lies behind it, stays out too: a
        // tenth of the part's width on the right and a quarter of the title bar's height.
        const long width = left + attributes.width + right;
        const long start = x - left + width * 2 / 3;
        const long end = x + attributes.width + right - (width * 2 / 5) / 10;
        const long rows = height - height / 4;
        XImage* image =
            rows > 0 ? XGetImage(display, top, static_cast<int>(start), static_cast<int>(y - rows),
                                 static_cast<unsigned>(end - start), static_cast<unsigned>(rows),
                                 AllPlanes, ZPixmap)
                     : nullptr;
        // A compositing window manager shows a window it has just mapped a moment later: until
        // the screen shows the window's first row as the window holds it, the title bar there
        // is not yet the window's.
        const bool shown = !fromScreen || Row(display, top, window, 0, attributes.width) ==
                                              Row(display, window, window, 0, attributes.width);
        XSync(display, False);
        if (image != nullptr && shown && !failed) {
            pixels.emplace();
            for (int row = 0; row < image->height; ++row) {
                for (int column = 0; column < image->width; ++column) {
                    // The colour only: a frame of depth 32 keeps an alpha channel.
                    pixels->push_back(XGetPixel(image, column, row) & 0xffffff);
                }
            }
            // A title bar not drawn yet holds one colour; one with a button holds more.
            if (std::ranges::count(*pixels, pixels->front()) ==
                static_cast<std::ptrdiff_t>(pixels->size())) {
                pixels.reset();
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

std::optional<std::vector<unsigned long>> TitleButtons(Display* display, Window window,
                                                       bool fromScreen) {
    const auto deadline = Clock::now() + kDrawnTimeout;
    std::optional<std::vector<unsigned long>> last;
    int times = 0;
    for (int poll = 0; Clock::now() < deadline; ++poll) {
        if (ActiveWindow(display) != window) {
            if (poll % kPollsPerActivation == 0) {
                RequestActivation(display, window);
            }
            last.reset();
        } else {
            std::optional<std::vector<unsigned long>> now =
                ReadButtons(display, window, fromScreen);
            times = now && last && *now == *last ? times + 1 : 1;
            if (now && times == kTimesSame) {
                return now;
            }
            last = std::move(now);
        }
        std::this_thread::sleep_for(kPoll);
    }
    return std::nullopt;
}

ReferenceWindow::ReferenceWindow(Display* display, Window like, bool fixedSize)
    : display_(display), fixedSize_(fixedSize) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, like, &attributes);
    window_ = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0,
                                  static_cast<unsigned>(attributes.width),
                                  static_cast<unsigned>(attributes.height), 0, 0, 0xffffff);
    // A title of its own, short enough to stay left of the buttons in a large title font:
    // KWin numbers windows of the same title ("Glyphora <2>").
    XStoreName(display, window_, "R");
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

bool ReferenceWindow::WaitUntilManaged() const {
    const Atom maximize = XInternAtom(display_, "_NET_WM_ACTION_MAXIMIZE_HORZ", False);
    const auto deadline = Clock::now() + kDrawnTimeout;
    while (Clock::now() < deadline) {
        const Property actions = Read(display_, window_, "_NET_WM_ALLOWED_ACTIONS");
        if (actions.type == XA_ATOM && actions.format == 32 && actions.items > 0) {
            const auto* atoms = reinterpret_cast<const Atom*>(actions.data.get());
            const bool maximizable =
                std::find(atoms, atoms + actions.items, maximize) != atoms + actions.items;
            if (maximizable == !fixedSize_) {
                return true;
            }
        }
        std::this_thread::sleep_for(kPoll);
    }
    return false;
}

ReferenceWindow::~ReferenceWindow() {
    XDestroyWindow(display_, window_);
    XSync(display_, False);
}

}  // namespace glyphora::x11
