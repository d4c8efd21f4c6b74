// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/display.h"

namespace glyphora {

bool DisplayAvailable(std::string_view platform, std::string_view x11Display,
                      std::string_view waylandDisplay) {
    const bool desktop =
        platform.empty() || platform.starts_with("xcb") || platform.starts_with("wayland");
    return !desktop || !x11Display.empty() || !waylandDisplay.empty();
}

}  // namespace glyphora
