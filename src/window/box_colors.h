// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>
#include <QRgb>
#include <variant>

namespace glyphora {

// The background of a conversion box or of what else stands on the window's face: either a
// fixed colour or a palette role. A role is kept as the role itself, not as the colour it
// resolves to, so that it follows the desktop theme.
class BoxColor {
  public:
    // The button face, the designed background of the boxes and of the window.
    constexpr BoxColor() = default;
    constexpr explicit BoxColor(QPalette::ColorRole role) : value_(role) {}
    constexpr BoxColor(int red, int green, int blue) : value_(qRgb(red, green, blue)) {}

    // The colour this stands for in `group` of `palette`.
    QColor In(const QPalette& palette, QPalette::ColorGroup group) const {
        if (const auto* role = std::get_if<QPalette::ColorRole>(&value_)) {
            return palette.color(group, *role);
        }
        return QColor::fromRgb(std::get<QRgb>(value_));
    }

    // The colour the scheme draws text in on this one: a role's own partner, and on a fixed
    // colour the text colour of boxes.
    QColor TextIn(const QPalette& palette, QPalette::ColorGroup group) const {
        const auto* role = std::get_if<QPalette::ColorRole>(&value_);
        if (role == nullptr) {
            return palette.color(group, QPalette::Text);
        }
        switch (*role) {
            case QPalette::Button:
                return palette.color(group, QPalette::ButtonText);
            case QPalette::Window:
                return palette.color(group, QPalette::WindowText);
            default:
                return palette.color(group, QPalette::Text);
        }
    }

    bool operator==(const BoxColor&) const = default;

  private:
    std::variant<QPalette::ColorRole, QRgb> value_ = QPalette::Button;
};

// The window's face, on which the controls stand.
inline constexpr QPalette::ColorRole kWindowFace = QPalette::Button;

// The box that was edited last; conversions start from it.
inline constexpr BoxColor SourceColor{255, 255, 255};
// The box that receives the result.
inline constexpr BoxColor TargetColor{236, 255, 236};
// Both boxes while there is no direction: the window's face.
inline constexpr BoxColor NeutralColor{kWindowFace};

}  // namespace glyphora
