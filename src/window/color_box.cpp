// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/color_box.h"

#include <QAccessible>
#include <QPainter>
#include <limits>

#include "window/accessibility.h"

namespace glyphora {

ColorBox::ColorBox(QWidget* parent)
    : QLineEdit(parent), colors_(new ReadableText(*this, backColor_)) {
    // The toolkit's default limit would cut pasted texts and long conversion results.
    setMaxLength(std::numeric_limits<int>::max());
    // The style draws neither frame nor ground; the text keeps clear of the frame drawn here.
    setFrame(false);
    setTextMargins(kFrameWidth + 1, 0, kFrameWidth + 1, 0);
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

void ColorBox::paintEvent(QPaintEvent* event) {
    QPainter(this).fillRect(rect(), palette().brush(QPalette::Base));
    QLineEdit::paintEvent(event);
    // Around the ground, standing out from the window's face it lies on; in the scheme's
    // highlight while the box has the focus, as styles mark a focused box.
    const QPalette& face = parentWidget() != nullptr ? parentWidget()->palette() : palette();
    QPainter painter(this);
    painter.setPen(
        QPen(BoundaryColor(face, palette().currentColorGroup(), hasFocus()), kFrameWidth));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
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
