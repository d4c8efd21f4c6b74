// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program on the X display and checks its window from outside, as the window
// manager and the user see it: at the first map of the window, and after the description
// panel has been opened and closed with real clicks (each once the screen shows the
// window, as a user clicks only what the screen shows), the outer height (the window plus
// the frame the window manager reports) must be the designed one, or taller by as much as
// the frame is taller than the one the window was laid out for, so that every control
// lies inside; the window must sit in the centre of the work area by that outer frame; and
// a window manager must offer only the actions of the buttons that do something (close and
// minimize, not maximize or resize), and draw where the title bar's buttons are what it draws
// for a window of a size fixed before its map (which, where it differs from what it draws
// for a resizable window, lacks the maximize button). Prints the figures on one line.
//
//   glyphora_frame_probe framed|unframed|replaced|xwayland WM_CLASS DESKTOP_ENTRY PROGRAM
//                        [ARGUMENTS...]
//
// "framed": a window manager must report a frame; "unframed": none may; "xwayland": as framed,
// on the X server of a Wayland compositor, whose screen the compositor shows and the X server
// cannot read: the window is checked at its first map only; "replaced": as
// framed, then the probe says "ready for another window manager" and waits for one that
// draws another frame to replace the first: the window must take the designed outer height
// in it. An unframed window must ignore extents that no frame can have and follow a frame
// reported later. WM_CLASS is the class the window must carry, the one the desktop entry
// names; DESKTOP_ENTRY the entry's name, which KDE's and GNOME's hints on the window must
// give, as xprop reads them.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "title_bar.h"
#include "window_watch.h"

extern char** environ;

namespace {

using glyphora::x11::Clock;
using glyphora::x11::WindowWatch;

constexpr auto kMapTimeout = std::chrono::seconds(30);
constexpr auto kResizeTimeout = std::chrono::seconds(10);
constexpr auto kReplaceTimeout = std::chrono::seconds(30);
constexpr auto kWindowManagerTimeout = std::chrono::seconds(30);
constexpr auto kShowTimeout = std::chrono::seconds(10);
constexpr auto kShowPoll = std::chrono::milliseconds(20);
constexpr int kTitleBarRounds = 3;

// The toolkit's scale, which the program inherits: the sizes below are in its
// device-independent pixels, the X server counts device pixels.
int Scale() {
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    return factor != nullptr && std::atoi(factor) > 0 ? std::atoi(factor) : 1;
}

// The outer height of each state of the panel, the inner height it was laid out for, and
// where the lowest control shown ends ("Show descriptions" closed, the description box
// open).
struct Heights {
    int outer;
    int inner;
    int lowestControl;
};
const Heights kPanelClosed{230 * Scale(), 200 * Scale(), 193 * Scale()};
const Heights kPanelOpen{339 * Scale(), 309 * Scale(), 301 * Scale()};
const int kInnerWidth = 416 * Scale();
// The middle of the "Show descriptions" check box, from the top left of the inner area.
const int kPanelBoxX = (298 + 6) * Scale();
const int kPanelBoxY = (180 + 6) * Scale();
// The inner height is a whole number of the toolkit's pixels, so a frame of an odd number
// of device pixels leaves the outer height off by up to a device pixel less than the scale.
const int kOuterHeightTolerance = Scale() - 1;

struct Extents {
    long left = 0;
    long right = 0;
    long top = 0;
    long bottom = 0;

    bool operator==(const Extents&) const = default;
};

struct Rect {
    long x = 0;
    long y = 0;
    long width = 0;
    long height = 0;
};

std::vector<long> CardinalProperty(Display* display, Window window, const char* name, long count) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const int status =
        XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, count, False,
                           XA_CARDINAL, &type, &format, &items, &left, &data);
    std::vector<long> values;
    if (status == Success && type == XA_CARDINAL && format == 32) {
        const auto* longs = reinterpret_cast<const long*>(data);
        values.assign(longs, longs + items);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return values;
}

std::vector<Atom> AtomProperty(Display* display, Window window, const char* name) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const int status =
        XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False,
                           XA_ATOM, &type, &format, &items, &left, &data);
    std::vector<Atom> atoms;
    if (status == Success && type == XA_ATOM && format == 32) {
        const auto* values = reinterpret_cast<const Atom*>(data);
        atoms.assign(values, values + items);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return atoms;
}

std::optional<Extents> FrameExtents(Display* display, Window window) {
    const std::vector<long> v = CardinalProperty(display, window, "_NET_FRAME_EXTENTS", 4);
    if (v.size() != 4) {
        return std::nullopt;
    }
    return Extents{v[0], v[1], v[2], v[3]};
}

// The area that windows may take: the window manager's work area, else the whole screen.
Rect WorkArea(Display* display) {
    const Window root = DefaultRootWindow(display);
    if (const std::vector<long> v = CardinalProperty(display, root, "_NET_WORKAREA", 4);
        v.size() == 4) {
        return {v[0], v[1], v[2], v[3]};
    }
    const Screen* screen = DefaultScreenOfDisplay(display);
    return {0, 0, WidthOfScreen(screen), HeightOfScreen(screen)};
}

// The outer height wanted in a frame of `frameHeight`: the designed one, unless the frame
// is taller than the one the window was laid out for.
long WantedOuterHeight(const Heights& wanted, long frameHeight) {
    return std::max<long>(wanted.outer, frameHeight + wanted.inner);
}

// Some window managers say they run before they manage the screen, which they do once
// they redirect the root window's structure requests. The server sends no event for that.
bool WaitForWindowManager(Display* display) {
    const Clock::time_point deadline = Clock::now() + kWindowManagerTimeout;
    XWindowAttributes root{};
    while (XGetWindowAttributes(display, DefaultRootWindow(display), &root) != 0 &&
           (root.all_event_masks & SubstructureRedirectMask) == 0) {
        if (Clock::now() > deadline) {
            std::printf("[no window manager manages the screen]\n");
            return false;
        }
        usleep(50'000);
    }
    return true;
}

struct DestroyImage {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using Image = std::unique_ptr<XImage, DestroyImage>;

// Whether the screen shows the inner area of `window` as the window itself holds it. A
// compositing window manager (mutter, KWin) puts a window it has just mapped or resized on
// the screen only once it has composited what the program drew; until then the screen
// shows something else there, and mutter drops a click there as one on no window.
bool ScreenShows(Display* display, Window window, glyphora::x11::Size size) {
    const Window root = DefaultRootWindow(display);
    int x = 0;
    int y = 0;
    Window child = None;
    XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child);
    const auto width = static_cast<unsigned>(size.width);
    const auto height = static_cast<unsigned>(size.height);
    const Image own(XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap));
    const Image shown(XGetImage(display, root, x, y, width, height, AllPlanes, ZPixmap));
    if (!own || !shown) {
        return false;
    }
    // The colour only: a window of depth 32 keeps an alpha channel that the screen lacks.
    constexpr unsigned long kRgb = 0xffffff;
    const unsigned long first = XGetPixel(own.get(), 0, 0) & kRgb;
    // A window not drawn yet holds one colour, which an empty screen can share.
    bool drawn = false;
    for (int row = 0; row < size.height; ++row) {
        for (int column = 0; column < size.width; ++column) {
            const unsigned long pixel = XGetPixel(own.get(), column, row) & kRgb;
            if (pixel != (XGetPixel(shown.get(), column, row) & kRgb)) {
                return false;
            }
            drawn = drawn || pixel != first;
        }
    }
    return drawn;
}

std::string WmClass(Display* display, Window window) {
    XClassHint hint{};
    std::string name;
    if (XGetClassHint(display, window, &hint) != 0) {
        name = hint.res_class != nullptr ? hint.res_class : "";
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    return name;
}

class Probe {
  public:
    Probe(Display* display, bool framed, bool screenReadable)
        : display_(display), watch_(display), framed_(framed), screenReadable_(screenReadable) {}

    // The figures of the window as it is now, checked against the heights wanted.
    bool Check(const char* when, const Heights& wanted) {
        const glyphora::x11::Size size = watch_.SizeOf(window_);
        const std::optional<Extents> extents = FrameExtents(display_, window_);
        const Extents frame = extents.value_or(Extents{});
        const long outer = size.height + frame.top + frame.bottom;
        const long outerHeight = WantedOuterHeight(wanted, frame.top + frame.bottom);
        std::printf("%s: %dx%d, frame %ld+%ld, outer height %ld", when, size.width, size.height,
                    frame.top, frame.bottom, outer);
        bool good = true;
        if (extents.has_value() != framed_ || (framed_ && frame.top <= 0)) {
            std::printf(" [the window manager should %sreport a frame]", framed_ ? "" : "not ");
            good = false;
        }
        if (size.width != kInnerWidth) {
            std::printf(" [width should be %d]", kInnerWidth);
            good = false;
        }
        if (std::labs(outer - outerHeight) > kOuterHeightTolerance) {
            std::printf(" [outer height should be %ld]", outerHeight);
            good = false;
        }
        if (size.height < wanted.lowestControl) {
            std::printf(" [the controls reach down to %d, below the inner area]",
                        wanted.lowestControl);
            good = false;
        }
        std::printf("\n");
        return good;
    }

    // The outer frame's centre against the work area's, each doubled to stay whole. Some
    // window managers (KWin) show the window elsewhere for a moment before they move it
    // where it asks to be, so the probe waits for it to get there.
    bool CheckCentred() {
        Rect outer;
        const Rect area = WorkArea(display_);
        long dx = 0;
        long dy = 0;
        const auto centred = [&] {
            const glyphora::x11::Size size = watch_.SizeOf(window_);
            const Extents frame = FrameExtents(display_, window_).value_or(Extents{});
            int x = 0;
            int y = 0;
            Window child = None;
            XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), 0, 0, &x, &y,
                                  &child);
            outer = {x - frame.left, y - frame.top, size.width + frame.left + frame.right,
                     size.height + frame.top + frame.bottom};
            dx = (2 * outer.x + outer.width) - (2 * area.x + area.width);
            dy = (2 * outer.y + outer.height) - (2 * area.y + area.height);
            // Half a pixel each way for the rounding of an odd difference.
            return std::labs(dx) <= 1 + kOuterHeightTolerance &&
                   std::labs(dy) <= 1 + kOuterHeightTolerance;
        };
        const bool good = watch_.WaitUntil(centred, kResizeTimeout);
        std::printf("outer frame at %ld,%ld %ldx%ld in the work area %ld,%ld %ldx%ld\n", outer.x,
                    outer.y, outer.width, outer.height, area.x, area.y, area.width, area.height);
        if (!good) {
            std::printf("  [off centre by %.1f, %.1f]\n", static_cast<double>(dx) / 2,
                        static_cast<double>(dy) / 2);
        }
        return good;
    }

    bool CheckFixedSize() {
        XSizeHints hints{};
        long supplied = 0;
        const glyphora::x11::Size size = watch_.SizeOf(window_);
        if (XGetWMNormalHints(display_, window_, &hints, &supplied) == 0 ||
            (hints.flags & (PMinSize | PMaxSize)) != (PMinSize | PMaxSize) ||
            hints.min_width != size.width || hints.max_width != size.width ||
            hints.min_height != size.height || hints.max_height != size.height) {
            std::printf("[the size hints do not fix the size %dx%d]\n", size.width, size.height);
            return false;
        }
        return true;
    }

    // The actions the window manager offers on the window, and so the buttons its frame
    // draws: closing and minimizing, but neither maximizing nor resizing a window of fixed
    // size.
    bool CheckActions() {
        const std::vector<Atom> allowed =
            AtomProperty(display_, window_, "_NET_WM_ALLOWED_ACTIONS");
        const auto offers = [&](const char* action) {
            return std::find(allowed.begin(), allowed.end(),
                             XInternAtom(display_, action, False)) != allowed.end();
        };
        std::string wrong;
        for (const char* action : {"_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MINIMIZE"}) {
            if (!offers(action)) {
                wrong += std::string(" lacks ") + action;
            }
        }
        for (const char* action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                                   "_NET_WM_ACTION_RESIZE"}) {
            if (offers(action)) {
                wrong += std::string(" offers ") + action;
            }
        }
        if (allowed.empty()) {
            wrong = " the window manager names none";
        }
        std::printf("allowed actions: %zu%s\n", allowed.size(),
                    wrong.empty() ? "" : (" [" + wrong.substr(1) + "]").c_str());
        return !allowed.empty() && wrong.empty();
    }

    // What the title bar shows where its buttons are, as the window manager draws it: what
    // it draws for a window of a size fixed before its map, and so, where it draws more for
    // a window that the user may resize (a maximize button), not that. A window manager
    // that is slow to redraw a title bar as its window gains the focus may have shown one
    // of them still as it was; so a mismatch is looked at again, in a round of its own.
    bool CheckTitleButtons() {
        const auto drawnFor = [&](bool fixedSize) -> std::optional<std::vector<unsigned long>> {
            const glyphora::x11::ReferenceWindow reference(display_, window_, fixedSize);
            if (!reference.WaitUntilManaged()) {
                return std::nullopt;
            }
            return glyphora::x11::TitleButtons(display_, reference.Id(), screenReadable_);
        };
        const char* seen = "";
        bool same = false;
        for (int round = 0; round < kTitleBarRounds; ++round) {
            const std::optional<std::vector<unsigned long>> fixed = drawnFor(true);
            const std::optional<std::vector<unsigned long>> resizable = drawnFor(false);
            const std::optional<std::vector<unsigned long>> own =
                glyphora::x11::TitleButtons(display_, window_, screenReadable_);
            if (!own || !fixed || !resizable) {
                std::printf("[the title bar's buttons were not drawn in time]\n");
                return false;
            }
            same = *fixed == *resizable;
            if (*own == *fixed) {
                std::printf("title bar's buttons: as a window of fixed size's%s\n",
                            same ? " (the window manager draws the same for both)" : "");
                return true;
            }
            seen = *own == *resizable ? "as a resizable window's"
                                      : "as neither a window of fixed size's nor a resizable one's";
        }
        std::printf("title bar's buttons: %s [should be as a window of fixed size's]\n", seen);
        return false;
    }

    // KDE's and GNOME's hints as xprop reads them: both must name the desktop entry, and
    // be there before the window is mapped, when task managers look for them. The watch
    // follows the window's properties from its creation on.
    bool CheckDesktopEntry(std::string_view entry) {
        const std::string command = "xprop -id " + std::to_string(window_) +
                                    " _KDE_NET_WM_DESKTOP_FILE _GTK_APPLICATION_ID";
        FILE* xprop = popen(command.c_str(), "r");
        if (xprop == nullptr) {
            std::printf("[cannot start xprop]\n");
            return false;
        }
        std::string output;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, xprop) != nullptr) {
            output += buffer;
        }
        const int status = pclose(xprop);
        std::printf("%s", output.c_str());
        const std::string value = std::string("(UTF8_STRING) = \"").append(entry) + "\"\n";
        const std::string wanted =
            "_KDE_NET_WM_DESKTOP_FILE" + value + "_GTK_APPLICATION_ID" + value;
        if (status != 0 || output != wanted) {
            std::printf("  [both should name the desktop entry %.*s]\n",
                        static_cast<int>(entry.size()), entry.data());
            return false;
        }
        // Whatever the program set before xprop read it has been notified by now.
        watch_.HandleSent();
        for (const char* hint : {"_KDE_NET_WM_DESKTOP_FILE", "_GTK_APPLICATION_ID"}) {
            if (watch_.ChangedAfterMap(window_, XInternAtom(display_, hint, False))) {
                std::printf("  [%s was set only after the window was mapped]\n", hint);
                return false;
            }
        }
        return true;
    }

    bool CheckClass(std::string_view wanted) {
        const std::string wmClass = WmClass(display_, window_);
        std::printf("WM_CLASS class %s\n", wmClass.c_str());
        if (wmClass != wanted) {
            std::printf("  [should be %.*s, as the desktop entry says]\n",
                        static_cast<int>(wanted.size()), wanted.data());
            return false;
        }
        return true;
    }

    // Waits, as a user does before clicking, until the screen shows the window where it is.
    bool WaitUntilShown() {
        const Clock::time_point deadline = Clock::now() + kShowTimeout;
        for (;;) {
            watch_.HandleSent();
            if (ScreenShows(display_, window_, watch_.SizeOf(window_))) {
                return true;
            }
            if (Clock::now() > deadline) {
                std::printf("[the screen does not show the window where it is]\n");
                return false;
            }
            std::this_thread::sleep_for(kShowPoll);
        }
    }

    // Clicks the panel's check box as a user does, through the X server, once the screen
    // shows the window, and waits for the window to change its height.
    bool TogglePanel() {
        if (!WaitUntilShown()) {
            return false;
        }
        const int height = watch_.SizeOf(window_).height;
        const std::string window = std::to_string(window_);
        const std::string x = std::to_string(kPanelBoxX);
        const std::string y = std::to_string(kPanelBoxY);
        const char* argv[] = {"xdotool", "mousemove", "--window", window.c_str(), x.c_str(),
                              y.c_str(), "click",     "1",        nullptr};
        pid_t clicker = 0;
        if (posix_spawnp(&clicker, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ) !=
            0) {
            std::printf("[cannot start xdotool]\n");
            return false;
        }
        int status = 0;
        waitpid(clicker, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::printf("[xdotool failed]\n");
            return false;
        }
        if (!watch_.WaitUntil([&] { return watch_.SizeOf(window_).height != height; },
                              kResizeTimeout)) {
            std::printf("[the click on the check box did not change the window's height]\n");
            return false;
        }
        return true;
    }

    // Waits for another window manager to frame the window differently, and for the window
    // to take the designed outer height in that frame.
    bool FollowNewFrame() {
        const std::optional<Extents> first = FrameExtents(display_, window_);
        std::printf("ready for another window manager\n");
        std::fflush(stdout);
        const bool followed = watch_.WaitUntil(
            [&] {
                const std::optional<Extents> now = FrameExtents(display_, window_);
                return now && now != first && now->top > 0 &&
                       watch_.SizeOf(window_).height + now->top + now->bottom ==
                           WantedOuterHeight(kPanelClosed, now->top + now->bottom);
            },
            kReplaceTimeout);
        if (!followed) {
            std::printf("[the window did not follow the new frame]\n");
        }
        return Check("in the new frame", kPanelClosed) && followed;
    }

    void ReportExtents(const Extents& frame) {
        const long extents[] = {frame.left, frame.right, frame.top, frame.bottom};
        XChangeProperty(display_, window_, XInternAtom(display_, "_NET_FRAME_EXTENTS", False),
                        XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(extents), 4);
        XFlush(display_);
    }

    // Reports extents that no frame can have on the unframed window, as any client can:
    // two whose sum does not fit in an int, then a title bar taller than the screen. The
    // window must keep fitting the outer height into no frame at all when the panel opens
    // and closes.
    bool IgnoreImplausibleExtents() {
        ReportExtents({0, 0, 2147483647, 2147483647});
        ReportExtents({0, 0, 4000, 0});
        if (!TogglePanel()) {
            return false;
        }
        const int open = watch_.SizeOf(window_).height;
        if (!TogglePanel()) {
            return false;
        }
        const int closed = watch_.SizeOf(window_).height;
        const bool good = open == kPanelOpen.outer && closed == kPanelClosed.outer;
        std::printf(
            "with extents 0,0,2147483647,2147483647 and 0,0,4000,0 written: %d high "
            "inside with the panel open, %d closed%s\n",
            open, closed, good ? "" : " [should be 339 and 230, as without a frame]");
        return good;
    }

    // Reports a frame on the unframed window, as a window manager that starts late would,
    // and waits for the window to fit the outer height into it. Nothing moves the window,
    // so only the report itself can make it fit.
    bool FollowReportedFrame() {
        ReportExtents({2, 2, 16, 4});
        const int inner = kPanelClosed.outer - 16 - 4;
        const bool followed = watch_.WaitUntil(
            [&] { return watch_.SizeOf(window_).height == inner; }, kResizeTimeout);
        std::printf("with a frame of 16+4 reported later: %d high inside%s\n",
                    watch_.SizeOf(window_).height,
                    followed ? "" : " [should fit the outer height 230]");
        return followed;
    }

    bool Run(char* argv[], std::string_view wmClass, std::string_view desktopEntry, bool replaced) {
        if (framed_ && !WaitForWindowManager(display_)) {
            return false;
        }
        if (posix_spawnp(&child_, argv[0], nullptr, nullptr, argv, environ) != 0) {
            std::fprintf(stderr, "glyphora_frame_probe: cannot start %s\n", argv[0]);
            return false;
        }
        const std::optional<Window> mapped = watch_.WaitForMap(child_, kMapTimeout);
        if (!mapped) {
            std::printf("[%s mapped no window]\n", argv[0]);
            return false;
        }
        window_ = *mapped;
        // Some window managers (KWin) report the frame only after they have mapped the
        // window in it.
        if (framed_) {
            watch_.WaitUntil([&] { return FrameExtents(display_, window_).has_value(); },
                             kResizeTimeout);
        }
        bool good = Check("at the first map", kPanelClosed);
        good = CheckCentred() && good;
        good = CheckFixedSize() && good;
        good = CheckClass(wmClass) && good;
        good = CheckDesktopEntry(desktopEntry) && good;
        if (framed_) {
            good = CheckActions() && good;
            good = CheckTitleButtons() && good;
        }
        if (!screenReadable_) {
            return good;
        }
        if (!TogglePanel()) {
            return false;
        }
        good = Check("panel open", kPanelOpen) && good;
        good = CheckFixedSize() && good;
        if (!TogglePanel()) {
            return false;
        }
        good = Check("panel closed", kPanelClosed) && good;
        if (replaced) {
            good = FollowNewFrame() && good;
        } else if (!framed_) {
            good = IgnoreImplausibleExtents() && good;
            good = FollowReportedFrame() && good;
        }
        return good;
    }

    ~Probe() {
        if (child_ > 0) {
            kill(child_, SIGTERM);
            int status = 0;
            waitpid(child_, &status, 0);
        }
    }

  private:
    Display* display_;
    WindowWatch watch_;
    bool framed_;
    // Whether the probe can read what the screen shows, and so click what it shows.
    bool screenReadable_;
    pid_t child_ = 0;
    Window window_ = None;
};

}  // namespace

int main(int argc, char* argv[]) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (argc < 5 ||
        (mode != "framed" && mode != "unframed" && mode != "replaced" && mode != "xwayland")) {
        std::fputs(
            "usage: glyphora_frame_probe framed|unframed|replaced|xwayland WM_CLASS "
            "DESKTOP_ENTRY PROGRAM [ARGUMENTS...]\n",
            stderr);
        return EXIT_FAILURE;
    }
    Display* display = glyphora::x11::OpenDisplay("glyphora_frame_probe");
    if (display == nullptr) {
        return EXIT_FAILURE;
    }
    bool good = false;
    {
        Probe probe(display, mode != "unframed", mode != "xwayland");
        good = probe.Run(argv + 4, argv[2], argv[3], mode == "replaced");
    }
    XCloseDisplay(display);
    std::fflush(stdout);
    return good ? EXIT_SUCCESS : EXIT_FAILURE;
}
