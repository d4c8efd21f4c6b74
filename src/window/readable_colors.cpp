// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/readable_colors.h"

#include <algorithm>
#include <cmath>

namespace glyphora {
namespace {

// The light a screen gives for one channel, undoing the sRGB curve.
double Linear(double channel) {
    // The curve is far from straight: a channel of 0.5 gives about 0.214 of full light, not half.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = Luminance(first);
    const double b = Luminance(second);
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05
    // keeps the divisor above zero: white and black give 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableColor(const QColor& wanted, const QColor& background, double minimum) {
    if (ContrastRatio(wanted, background) >= minimum) {
        return wanted;
    }
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // The ratios of black and of white with one background multiply to 21, so the larger is at
    // least √21, about 4.58. That covers both kTextContrast and kMarkContrast; a higher `minimum`
    // may not be reached.
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

QColor BoundaryColor(const QPalette& scheme, QPalette::ColorGroup group, bool focused) {
    const QColor face = scheme.color(group, QPalette::Button);
    if (focused) {
        return ReadableColor(scheme.color(group, QPalette::Highlight), face, kMarkContrast);
    }
    const QColor text = scheme.color(group, QPalette::ButtonText);
    const auto halfway = [](float a, float b) { return (a + b) / 2; };
    // The mean is taken of the encoded channels, not of their light. A white face with black text
    // gives 0.5 grey, at 1.05 / 0.264, about 3.98, so it is kept.
    const QColor between =
        QColor::fromRgbF(halfway(face.redF(), text.redF()), halfway(face.greenF(), text.greenF()),
                         halfway(face.blueF(), text.blueF()));
    return ReadableColor(between, face, kMarkContrast);
}

QPalette ReadablePalette(const QPalette& scheme, BoxColor background, Drawing drawing) {
    QPalette colors;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor ground = background.In(scheme, group);
        const QColor text = ReadableColor(background.TextIn(scheme, group), ground, kTextContrast);
        if (drawing == Drawing::Caption) {
            colors.setColor(group, QPalette::WindowText, text);
            continue;
        }
        colors.setColor(group, QPalette::Base, ground);
        colors.setColor(group, QPalette::Text, text);
        // The scheme's own pair of selection colours stays as it is where it shows.
        const QColor mark = scheme.color(group, QPalette::Highlight);
        const QColor shownMark = ReadableColor(mark, ground, kMarkContrast);
        if (shownMark != mark) {
            colors.setColor(group, QPalette::Highlight, shownMark);
            // Measured against the replaced mark, not the scheme's: white text on a mark that
            // became white has a ratio of 1 and turns black.
            colors.setColor(group, QPalette::HighlightedText,
                            ReadableColor(scheme.color(group, QPalette::HighlightedText), shownMark,
                                          kTextContrast));
        }
    }
    return colors;
}

}  // namespace glyphora
