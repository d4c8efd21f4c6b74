// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/platform/display.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace glyphora {
namespace {

// The display that libwayland-client connects to when none is set.
constexpr std::string_view kDefaultWaylandDisplay = "wayland-0";

// Opens a real connection and drops it at once, so each call costs the server one client.
bool X11ServerReachable(std::string_view display) {
    // The copy adds the terminating zero that xcb_connect needs and a view need not have.
    const std::string name(display);
    xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    // xcb_connect returns an object even when it fails, and that too must be released here.
    xcb_disconnect(connection);
    return reachable;
}

// The socket's path as libwayland-client makes it: a name is in the runtime directory,
// which must be set; a path too long for a socket address reaches nothing.
bool CompositorReachable(std::string_view display, std::string_view runtimeDir) {
    std::string path;
    // With the runtime directory "/run/user/1000", "wayland-0" becomes "/run/user/1000/wayland-0";
    // an absolute path is taken as it is.
    if (display.starts_with('/')) {
        path = display;
    } else if (!runtimeDir.empty()) {
        path.append(runtimeDir).append("/").append(display);
    } else {
        return false;
    }
    sockaddr_un address{};
    // An equal length is refused too, as it would leave no room for the terminating zero. That
    // zero comes from the initialisation of the address, since memcpy copies only the path's own
    // characters.
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return false;
    }
    // A socket file left behind without a listener refuses the connection, so this asks more than
    // whether the path exists.
    const bool reachable =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return reachable;
}

}  // namespace

bool DisplayAvailable(std::string_view platform, std::string_view x11Display,
                      std::string_view waylandDisplay) {
    // Only the start of the text is read: "wayland;xcb" counts as a desktop platform,
    // "offscreen;xcb" does not.
    const bool desktop =
        platform.empty() || platform.starts_with("xcb") || platform.starts_with("wayland");
    return !desktop || !x11Display.empty() || !waylandDisplay.empty();
}

std::vector<DisplayServer> DisplaysTried(const DisplayEnvironment& environment) {
    // The names are views of the environment's text, so the returned displays are valid only as
    // long as that text.
    const DisplayServer x11{DisplayServer::Kind::X11, environment.x11Display};
    const DisplayServer wayland{DisplayServer::Kind::Wayland, environment.waylandDisplay.empty()
                                                                  ? kDefaultWaylandDisplay
                                                                  : environment.waylandDisplay};
    std::vector<DisplayServer> tried;
    if (environment.platform.empty()) {
        // A Wayland session without a named display gives "wayland-0" first, then the X display.
        if (!environment.waylandDisplay.empty() || environment.sessionType == "wayland") {
            tried.push_back(wayland);
        }
        tried.push_back(x11);
    } else {
        // A list such as "wayland;xcb", each platform with its arguments after a colon.
        for (std::string_view rest = environment.platform; !rest.empty();) {
            const std::string_view entry = rest.substr(0, rest.find(';'));
            // The last entry has no separator after it, hence the minimum: "wayland;xcb" loses 8
            // characters, then "xcb" loses 3 rather than 4, and the loop ends.
            rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
            const std::string_view plugin = entry.substr(0, entry.find(':'));
            if (plugin.starts_with("xcb")) {
                tried.push_back(x11);
            } else if (plugin.starts_with("wayland")) {
                tried.push_back(wayland);
            } else {
                // One such entry empties the whole result, even after displays were added:
                // "xcb;offscreen" gives none, as the window may open without a server.
                return {};
            }
        }
    }
    // A handed-over connection matters only if Wayland is among the platforms tried; with "xcb"
    // alone the X display is still returned.
    if (!environment.waylandSocket.empty() && std::ranges::find(tried, wayland) != tried.end()) {
        return {};
    }
    return tried;
}

std::string_view PreferredPlatform(const DisplayEnvironment& environment) {
    // A connection handed over is the launcher's choice of Wayland.
    if (!environment.platform.empty() || !environment.waylandSocket.empty() ||
        environment.x11Display.empty() ||
        (environment.waylandDisplay.empty() && environment.sessionType != "wayland")) {
        return {};
    }
    // A list of desktops, the most specific first, as "ubuntu:GNOME".
    for (std::string_view rest = environment.currentDesktop; !rest.empty();) {
        const std::string_view desktop = rest.substr(0, rest.find(':'));
        rest.remove_prefix(std::min(rest.size(), desktop.size() + 1));
        // The whole name must match, at any place in the list: "ubuntu:GNOME" is cut to "GNOME" in
        // the second round and matches there.
        if (desktop == "GNOME") {
            return "xcb;wayland";
        }
    }
    return {};
}

bool DisplayReachable(const DisplayServer& display, std::string_view runtimeDir) {
    return display.kind == DisplayServer::Kind::X11 ? X11ServerReachable(display.name)
                                                    : CompositorReachable(display.name, runtimeDir);
}

}  // namespace glyphora
