// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace glyphora {

// The window icon: the same picture in 16 and in 256 colours.
QIcon AppIcon();

}  // namespace glyphora
