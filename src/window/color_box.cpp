// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/color_box.h"

#include <QAccessible>
#include <QEvent>
#include <limits>

#include "window/accessibility.h"

namespace glyphora {

ColorBox::ColorBox(QWidget* parent) : QLineEdit(parent) {
    // The toolkit's default limit would cut pasted texts and long conversion results.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text != changedText_) {
            changedText_ = text;
            emit Change();
        }
    });
    PaintBackColor();
    DescribeBackColor();
}

void ColorBox::SetBackColor(BoxColor color) {
    backColor_ = color;
    PaintBackColor();
    DescribeBackColor();
}

void ColorBox::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        // Setting the same palette again raises no further change, which ends the loop.
        PaintBackColor();
    }
}

void ColorBox::PaintBackColor() {
    // Only the background is the box's own; every other role, the button face among them,
    // stays inherited from the theme.
    const QPalette current = palette();
    QPalette colors;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colors.setColor(group, QPalette::Base, backColor_.In(current, group));
    }
    setPalette(colors);
}

// A screen reader cannot show the colour, so the description says which way the next
// conversion runs.
void ColorBox::DescribeBackColor() {
    const QString description = DirectionDescription(backColor_);
    if (description == accessibleDescription()) {
        return;
    }
    setAccessibleDescription(description);
    // Storing the description tells assistive technology nothing by itself.
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

}  // namespace glyphora
