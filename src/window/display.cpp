// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/display.h"

#include <xcb/xcb.h>

namespace glyphora {

bool DisplayAvailable(std::string_view platform, std::string_view x11Display,
                      std::string_view waylandDisplay) {
    // Matching by prefix also takes in variants such as "wayland-egl"; "offscreen" fails all three
    // tests and so needs no display.
    const bool desktop =
        platform.empty() || platform.starts_with("xcb") || platform.starts_with("wayland");
    return !desktop || !x11Display.empty() || !waylandDisplay.empty();
}

bool UsesX11(std::string_view platform, std::string_view waylandDisplay) {
    return platform.starts_with("xcb") || (platform.empty() && waylandDisplay.empty());
}

bool X11DisplayReachable(const char* display) {
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    // `xcb_connect` returns a connection object even on failure, so the error is asked of it, and
    // it must be released in either case.
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

}  // namespace glyphora
