// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop_scheme.h"

#include <QApplication>
#include <QStyleHints>
#include <array>
#include <optional>
#include <utility>

#include "window/readable_colors.h"

namespace glyphora {

// Qt tells the desktop's choice from 6.5 on.
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
namespace {

// Lightness 1 (white) becomes kDarkest, 0 (black) kLightest: the grounds and texts of the
// dark schemes of GNOME and KDE lie about there.
constexpr float kDarkest = 0.12F;
constexpr float kLightest = 0.92F;

QColor TurnedOver(const QColor& color) {
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
    float alpha = 0;
    color.getHslF(&hue, &saturation, &lightness, &alpha);
    return QColor::fromHslF(hue, saturation, kLightest - (kLightest - kDarkest) * lightness, alpha);
}

constexpr std::array kTurned{
    QPalette::Window,        QPalette::WindowText,      QPalette::Base,
    QPalette::AlternateBase, QPalette::ToolTipBase,     QPalette::ToolTipText,
    QPalette::Text,          QPalette::Button,          QPalette::ButtonText,
    QPalette::BrightText,    QPalette::PlaceholderText,
};
// Each pair changes places once turned over.
constexpr std::array kSwapped{
    std::pair{QPalette::Light, QPalette::Dark},
    std::pair{QPalette::Midlight, QPalette::Mid},
};

bool IsDark(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    return ContrastRatio(window, Qt::white) > ContrastRatio(window, Qt::black);
}

// `light` with its grounds dark and its texts light, each colour keeping its hue: the
// lightness of each is turned over within the range dark schemes use, and the frame colours
// change places so that raised things still look raised. The highlight and the links keep
// their colours, which the desktop chose to stand out in either scheme.
QPalette DarkCounterpart(const QPalette& light) {
    QPalette dark = light;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole role : kTurned) {
            dark.setColor(group, role, TurnedOver(light.color(group, role)));
        }
        for (const auto& [first, second] : kSwapped) {
            dark.setColor(group, first, TurnedOver(light.color(group, second)));
            dark.setColor(group, second, TurnedOver(light.color(group, first)));
        }
    }
    return dark;
}

}  // namespace

void FollowDesktopScheme() {
    static bool following = false;
    if (following) {
        return;
    }
    following = true;
    // The theme's own colours while the program shows their dark counterpart.
    static std::optional<QPalette> themes;
    const auto follow = [] {
        const bool dark = QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
        if (dark && !themes && !IsDark(QApplication::palette())) {
            themes = QApplication::palette();
            QApplication::setPalette(DarkCounterpart(*themes));
        } else if (!dark && themes) {
            QApplication::setPalette(*std::exchange(themes, std::nullopt));
        }
    };
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, qApp, follow);
    follow();
}
#else
void FollowDesktopScheme() {}
#endif

}  // namespace glyphora
