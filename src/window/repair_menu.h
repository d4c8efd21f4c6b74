// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

class QMenu;

namespace glyphora {

// Adds to `menu` the submenu «Repair garbled text» with the best readings of `text` that
// read better than it (at most kRepairItems), each with the pages that garbled it; choosing
// one calls `choose` with the reading. The submenu is disabled when no reading reads better.
void AddRepairMenu(QMenu& menu, const QString& text,
                   const std::function<void(const QString& reading)>& choose);

// How many readings the submenu offers.
inline constexpr int kRepairItems = 3;

}  // namespace glyphora
