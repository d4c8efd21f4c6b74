// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>
#include <vector>

namespace glyphora {

// Whether Qt can open a window, from the environment: `platform` is Qt's chosen platform
// plugin (empty for the default), the other two the displays of X11 and Wayland.
// The desktop platforms need one of the two displays; any other platform, such as
// offscreen, needs none.
bool DisplayAvailable(std::string_view platform, std::string_view x11Display,
                      std::string_view waylandDisplay);

// What Qt reads from the process environment to choose its display, and the desktop that
// the program chooses a platform for before it.
struct DisplayEnvironment {
    std::string_view platform;        // QT_QPA_PLATFORM, such as "xcb" or "wayland;xcb"
    std::string_view x11Display;      // DISPLAY
    std::string_view waylandDisplay;  // WAYLAND_DISPLAY
    std::string_view waylandSocket;   // WAYLAND_SOCKET, a connection handed over
    std::string_view sessionType;     // XDG_SESSION_TYPE
    std::string_view currentDesktop;  // XDG_CURRENT_DESKTOP, such as "GNOME" or "ubuntu:GNOME"
};

// The platforms to open the window on where the user chose none: X11 first, then Wayland,
// in GNOME's Wayland session where its X server (Xwayland) is at hand, so that GNOME's
// window manager draws the frame. There GNOME leaves the frame to the client, and Qt's own
// (its bradient and adwaita decorations) draws a maximize button on every window, one that
// cannot be resized too; GNOME's frame shows only the buttons the window allows. Empty
// where Qt's own choice stands.
std::string_view PreferredPlatform(const DisplayEnvironment& environment);

// A display that Qt may open its window on.
struct DisplayServer {
    enum class Kind { X11, Wayland };
    Kind kind;
    // As libxcb or libwayland-client reads it: ":0"; "wayland-0", or the path of the socket.
    std::string_view name;

    bool operator==(const DisplayServer&) const = default;
};

// The displays that Qt tries, in its order, until one opens: those of the chosen
// platforms, or by default the Wayland display where one is set or the session is
// Wayland's, then the X display. Empty where the window may open without any of them
// being reachable: on a platform that needs no display, such as offscreen, or over a
// Wayland connection handed over, which Qt checks itself.
std::vector<DisplayServer> DisplaysTried(const DisplayEnvironment& environment);

// Whether a server accepts clients on `display`: the X server, or the Wayland compositor
// at the socket of that name in `runtimeDir` (XDG_RUNTIME_DIR), or at that path.
bool DisplayReachable(const DisplayServer& display, std::string_view runtimeDir);

}  // namespace glyphora
