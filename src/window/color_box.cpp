// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/color_box.h"

#include <QAccessible>
#include <limits>

#include "window/accessibility.h"

namespace glyphora {

ColorBox::ColorBox(QWidget* parent)
    : QLineEdit(parent), colors_(new ReadableText(*this, backColor_)) {
    // The toolkit's default limit would cut pasted texts and long conversion results.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text != changedText_) {
            changedText_ = text;
            emit Change();
        }
    });
    DescribeBackColor();
}

void ColorBox::SetBackColor(BoxColor color) {
    backColor_ = color;
    colors_->SetBackground(color);
    DescribeBackColor();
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
