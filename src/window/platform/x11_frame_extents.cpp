// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/platform/x11_frame_extents.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "window/platform/x11_atoms.h"

// Last: Xlib's macros clash with names in the headers above.
#include <X11/Xlib.h>

namespace glyphora {
namespace {

// A window manager answers the request in one round trip; one that claims to answer and
// does not must not hold up the start for long. The wait is bounded only because the
// window manager is another process: the program itself keeps no timers.
constexpr std::chrono::milliseconds kAnswerWait{250};

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// The names of the hints that the window's frame takes, in this order.
constexpr std::array kAtomNames{"_NET_FRAME_EXTENTS", "_NET_SUPPORTED",
                                "_NET_REQUEST_FRAME_EXTENTS"};

// The most atoms that _NET_SUPPORTED is read for.
constexpr std::uint32_t kMaxSupported = 4096;

xcb_get_property_cookie_t AskProperty(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t property, xcb_atom_t type,
                                      std::uint32_t maxValues) {
    return xcb_get_property(connection, 0, window, property, type, 0, maxValues);
}

// The 32-bit values of the property asked for by `cookie`, if it has the type `type`.
std::vector<std::uint32_t> Property32(xcb_connection_t* connection,
                                      xcb_get_property_cookie_t cookie, xcb_atom_t type) {
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->type != type || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// Left, right, top, bottom, in the X server's pixels.
using Extents = std::array<std::uint32_t, 4>;

xcb_get_property_cookie_t AskExtents(xcb_connection_t* connection, xcb_window_t window,
                                     xcb_atom_t extents) {
    return AskProperty(connection, window, extents, XCB_ATOM_CARDINAL, 4);
}

std::optional<Extents> TakeExtents(xcb_connection_t* connection, xcb_get_property_cookie_t cookie) {
    const std::vector<std::uint32_t> v = Property32(connection, cookie, XCB_ATOM_CARDINAL);
    if (v.size() != 4) {
        return std::nullopt;
    }
    return Extents{v[0], v[1], v[2], v[3]};
}

std::optional<Extents> ReadExtents(xcb_connection_t* connection, xcb_window_t window,
                                   xcb_atom_t extents) {
    return TakeExtents(connection, AskExtents(connection, window, extents));
}

// Any client may write the extents, so they are taken only if a frame of that size fits
// on a screen of `screen` device pixels.
std::optional<QMargins> PlausibleFrame(const Extents& e, QSize screen) {
    const auto fits = [](std::uint64_t a, std::uint64_t b, int room) {
        return a + b <= static_cast<std::uint64_t>(std::max(room, 0));
    };
    if (!fits(e[0], e[1], screen.width()) || !fits(e[2], e[3], screen.height())) {
        return std::nullopt;
    }
    const auto px = [](std::uint32_t value) { return static_cast<int>(value); };
    return QMargins(px(e[0]), px(e[2]), px(e[1]), px(e[3]));
}

// A window manager is whoever redirects the structure requests of the root window.
bool WindowManagerRuns(xcb_connection_t* connection, xcb_get_window_attributes_cookie_t root) {
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, root, nullptr));
    return attributes && (attributes->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) != 0;
}

bool IsExtentsChange(const xcb_generic_event_t& event, xcb_window_t window, xcb_atom_t extents) {
    if ((event.response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
    return change.window == window && change.atom == extents;
}

// Asks for the frame of `window` and waits for the answer on a connection of its own: Qt
// reads every event of its own connection to the X server, and its event loop must not run
// while the window is being shown.
std::optional<Extents> AskWindowManager(const char* display, xcb_window_t window, xcb_window_t root,
                                        xcb_atom_t extents, xcb_atom_t request) {
    xcb_connection_t* own = xcb_connect(display, nullptr);
    const auto disconnect =
        std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)>(own, xcb_disconnect);
    if (xcb_connection_has_error(own) != 0) {
        return std::nullopt;
    }
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(own, window, XCB_CW_EVENT_MASK, &mask);

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(own, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(own);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + kAnswerWait;
    for (;;) {
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(own)}) {
            if (IsExtentsChange(*event, window, extents)) {
                return ReadExtents(own, window, extents);
            }
        }
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || xcb_connection_has_error(own) != 0) {
            return std::nullopt;
        }
        pollfd readable{xcb_get_file_descriptor(own), POLLIN, 0};
        poll(&readable, 1, static_cast<int>(left));
    }
}

}  // namespace

X11FrameExtents::X11FrameExtents(const QWindow& window, std::function<void()> changed)
    : qtWindow_(window), changed_(std::move(changed)) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    connection_ = x11->connection();
    window_ = static_cast<xcb_window_t>(window.winId());
    // Asked for before the atoms, whose round trip brings its answer too.
    const xcb_get_geometry_cookie_t geometry = xcb_get_geometry(connection_, window_);
    const auto [extents, supported, request] = InternAtoms(connection_, kAtomNames);
    extentsAtom_ = extents;
    supportedAtom_ = supported;
    requestAtom_ = request;
    const Reply<xcb_get_geometry_reply_t> placed(
        xcb_get_geometry_reply(connection_, geometry, nullptr));
    root_ = placed ? placed->root : xcb_window_t{XCB_WINDOW_NONE};
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11FrameExtents::~X11FrameExtents() {
    if (connection_ != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

std::optional<QMargins> X11FrameExtents::margins() const {
    if (!margins_) {
        return std::nullopt;
    }
    const qreal ratio = qtWindow_.devicePixelRatio();
    const auto scaled = [ratio](int pixels) { return qRound(pixels / ratio); };
    return QMargins(scaled(margins_->left()), scaled(margins_->top()), scaled(margins_->right()),
                    scaled(margins_->bottom()));
}

bool X11FrameExtents::take(const std::array<std::uint32_t, 4>& extents) {
    // Mutter 48 answers the request with no frame at all, and reports its frame only as it
    // maps the window; no frame from a running window manager counts once the window is
    // shown, when it is the frame the window manager drew.
    if (!exposed_ && extents == Extents{}) {
        return false;
    }
    const QScreen* screen = qtWindow_.screen();
    if (screen == nullptr) {
        return false;
    }
    const std::optional<QMargins> frame =
        PlausibleFrame(extents, screen->virtualSize() * screen->devicePixelRatio());
    if (frame) {
        margins_ = frame;
    }
    return frame.has_value();
}

void X11FrameExtents::request() {
    if (connection_ == nullptr || root_ == XCB_WINDOW_NONE) {
        return;
    }
    // All asked for at once, one round trip; its replies also tell that the server has taken
    // every request that Qt sent before, so that the other connection below finds the window
    // that Qt has just created, with its hints.
    const xcb_get_window_attributes_cookie_t rootAttributes =
        xcb_get_window_attributes(connection_, root_);
    const xcb_get_property_cookie_t known = AskExtents(connection_, window_, extentsAtom_);
    const xcb_get_property_cookie_t supported =
        AskProperty(connection_, root_, supportedAtom_, XCB_ATOM_ATOM, kMaxSupported);
    const bool managed = WindowManagerRuns(connection_, rootAttributes);
    const std::optional<Extents> extents = TakeExtents(connection_, known);
    const std::vector<std::uint32_t> hints = Property32(connection_, supported, XCB_ATOM_ATOM);
    if (!managed) {
        margins_ = QMargins();
        return;
    }
    if (extents) {
        take(*extents);
        return;
    }
    if (std::find(hints.begin(), hints.end(), requestAtom_) == hints.end()) {
        return;
    }
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const char* display = x11->display() != nullptr ? XDisplayString(x11->display()) : nullptr;
    if (const std::optional<Extents> answer =
            AskWindowManager(display, window_, root_, extentsAtom_, requestAtom_)) {
        take(*answer);
    }
}

void X11FrameExtents::markExposed() {
    if (exposed_ || connection_ == nullptr) {
        return;
    }
    exposed_ = true;
    if (const std::optional<Extents> extents = ReadExtents(connection_, window_, extentsAtom_)) {
        take(*extents);
    }
}

bool X11FrameExtents::nativeEventFilter(const QByteArray& eventType, void* message,
                                        qintptr* /*result*/) {
    if (eventType == "xcb_generic_event_t" &&
        IsExtentsChange(*static_cast<const xcb_generic_event_t*>(message), window_, extentsAtom_)) {
        const std::optional<Extents> extents = ReadExtents(connection_, window_, extentsAtom_);
        if (!extents) {
            margins_.reset();
        } else if (!take(*extents)) {
            return false;
        }
        changed_();
    }
    return false;
}

}  // namespace glyphora
