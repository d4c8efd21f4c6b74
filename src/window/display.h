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

}  // namespace glyphora
