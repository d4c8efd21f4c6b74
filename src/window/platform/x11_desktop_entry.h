// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class QWidget;

namespace glyphora {

// Names the desktop entry `name` (without ".desktop") on the X11 window of `window`, as
// KDE's and GNOME's hints do, for the task managers and docks that match a window to its
// entry by them first. Call it before the window is first mapped; off X11 it does nothing.
void NameDesktopEntryOnX11(QWidget& window, const QString& name);

}  // namespace glyphora
