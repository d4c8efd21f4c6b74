// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/direction.h"

#include <QCoreApplication>
#include <array>
#include <cstddef>

namespace glyphora {
namespace {

// In the order of `Direction`.
constexpr std::array<BoxRoles, 4> kRoles{
    BoxRoles{BoxRole::None, BoxRole::None},
    BoxRoles{BoxRole::Source, BoxRole::Target},
    BoxRoles{BoxRole::Target, BoxRole::Source},
    BoxRoles{BoxRole::Source, BoxRole::Source},
};

// Colour and description sit in one row per role, so what the eye sees and what a screen reader
// says cannot drift apart.
struct RoleLook {
    BoxColor color;
    // Holds the untranslated source text; `DescriptionOf` looks it up at each call, under the same
    // "Accessibility" context.
    const char* description;
};

// In the order of `BoxRole`.
constexpr std::array<RoleLook, 3> kLooks{
    RoleLook{NeutralColor,
             QT_TRANSLATE_NOOP("Accessibility", "No direction: both boxes are empty")},
    RoleLook{SourceColor,
             QT_TRANSLATE_NOOP("Accessibility", "Source: conversions start from this box")},
    RoleLook{TargetColor,
             QT_TRANSLATE_NOOP("Accessibility", "Target: receives the result of a conversion")},
};

// The role's value is the row index, unchecked: `Target` is 2 and takes the third row, so a new
// role needs its row at the same position.
const RoleLook& LookOf(BoxRole role) {
    return kLooks[static_cast<std::size_t>(role)];
}

}  // namespace

BoxRoles RolesIn(Direction direction) {
    // `FromList` is 3, which gives two sources.
    return kRoles[static_cast<std::size_t>(direction)];
}

BoxColor ColorOf(BoxRole role) {
    return LookOf(role).color;
}

QString DescriptionOf(BoxRole role) {
    return QCoreApplication::translate("Accessibility", LookOf(role).description);
}

}  // namespace glyphora
