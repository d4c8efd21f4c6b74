// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace glyphora {

// Makes the program follow the desktop's light or dark choice where Qt learns it
// (Qt from 6.5 on; it reads GNOME's from the desktop portal) but the platform theme's
// colours do not follow it: GTK's platform theme keeps the colours of GTK's own theme, the
// light Adwaita, under GNOME's dark style. There the program takes the dark counterpart of
// those colours, and gives them back when the desktop turns light again. Once per program;
// later calls change nothing.
void FollowDesktopScheme();

}  // namespace glyphora
