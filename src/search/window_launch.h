// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

namespace glyphora::search {

// What the window opens on: `text` converted in the symbol box, in the code page `page`.
struct WindowText {
    QString page;
    QString text;
};

// Starts the window as a program of its own (the program, found from the service's own file)
// and returns at once.
void LaunchWindow(const std::optional<WindowText>& shown);

}  // namespace glyphora::search
