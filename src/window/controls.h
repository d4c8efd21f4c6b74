// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "window/layout.h"

namespace glyphora {

// Creates the control `design` describes as a child of `parent`: named, placed, sized and
// captioned. Text boxes are `ColorBox`es and the list box is a `CodeList`.
QWidget* CreateControl(const ControlDesign& design, QWidget* parent);

}  // namespace glyphora
