// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/conversion_box.h"

#include <QAccessible>
#include <QPainter>
#include <limits>

namespace glyphora {

ConversionBox::ConversionBox(QWidget* parent)
    : QLineEdit(parent), colors_(new ReadableText(*this, backColor_)) {
    // Qt's default limit of 32767 characters would cut pasted texts and long conversion
    // results.
    setMaxLength(std::numeric_limits<int>::max());
    // The style draws neither frame nor ground; the text keeps clear of the frame drawn here.
    setFrame(false);
    setTextMargins(kFrameWidth + 1, 0, kFrameWidth + 1, 0);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text != changedText_) {
            changedText_ = text;
            emit changed();
        }
    });
    describeRole(BoxRole::None);
}

void ConversionBox::showRole(BoxRole role) {
    backColor_ = ColorOf(role);
    colors_->setBackground(backColor_);
    describeRole(role);
}

void ConversionBox::paintEvent(QPaintEvent* event) {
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

void ConversionBox::describeRole(BoxRole role) {
    const QString description = DescriptionOf(role);
    if (description == accessibleDescription()) {
        return;
    }
    setAccessibleDescription(description);
    // Storing the description tells assistive technology nothing by itself.
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

}  // namespace glyphora
