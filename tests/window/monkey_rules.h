// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "monkey_events.h"
#include "window_fixture.h"

namespace glyphora::test {

// What the rules look at, taken before and after every event.
struct WindowState {
    QString symbols;
    QString codes;
    QString symbolsShade;
    QString codesShade;
    int row = -1;
    QString description;
    bool prefix = false;
    bool panel = false;

    static WindowState Of(const TestWindow& window);
    // "txtS white «Hi», txtN green «72 105», row 105, panel open, prefix"
    QString Describe() const;
};

// The first rule of the window that `event` broke on its way from `before` to the window as
// it is now, with what was expected and what came; empty when it broke none.
QString BrokenRule(const TestWindow& window, const WindowState& before, const MonkeyEvent& event);

}  // namespace glyphora::test
