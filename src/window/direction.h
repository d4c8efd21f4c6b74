// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "window/box_colors.h"

namespace glyphora {

// Which way the next conversion runs. The window holds it; the boxes show it by their
// colours to the eye and by their descriptions to screen readers.
enum class Direction {
    None,         // both boxes are empty: nothing to convert
    FromSymbols,  // the symbol box was edited last
    FromCodes,    // the code box was edited last
    // A row of the list was loaded into both boxes: both show as sources, and the next
    // conversion runs from the symbols.
    FromList,
};

// What a box is to the next conversion.
enum class BoxRole { None, Source, Target };

struct BoxRoles {
    BoxRole symbols;
    BoxRole codes;
};

// The roles of the symbol box and of the code box while the window is in `direction`.
BoxRoles RolesIn(Direction direction);

// The background that shows `role`.
BoxColor ColorOf(BoxRole role);

// What a screen reader says of a box in `role`, in the user's language, in place of the
// colour that it cannot show.
QString DescriptionOf(BoxRole role);

}  // namespace glyphora
