// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace glyphora {

// Whether the toolkit can open a window, from the environment: `platform` is the toolkit's
// chosen platform (empty for the default), the other two the displays of X11 and Wayland.
// The desktop platforms need one of the two displays; any other platform, such as
// offscreen, needs none.
bool DisplayAvailable(std::string_view platform, std::string_view x11Display,
                      std::string_view waylandDisplay);

// Whether the toolkit opens its window on the X11 display, from the same environment:
// when chosen, or by default where no Wayland display is set.
bool UsesX11(std::string_view platform, std::string_view waylandDisplay);

// Whether an X server accepts clients on `display`, such as ":0".
bool X11DisplayReachable(const char* display);

}  // namespace glyphora
