// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/readable_text.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace glyphora {
namespace {

// The colours the widget would have without any of its own: the scheme's for its kind,
// under whatever its parent sets.
QPalette SchemeOf(const QWidget& widget) {
    const QPalette scheme = QApplication::palette(&widget);
    const QWidget* parent = widget.parentWidget();
    return parent != nullptr ? parent->palette().resolve(scheme) : scheme;
}

}  // namespace

ReadableText::ReadableText(QWidget& widget, BoxColor background, Drawing drawing)
    : QObject(&widget), widget_(widget), background_(background), drawing_(drawing) {
    widget_.installEventFilter(this);
    apply();
}

void ReadableText::setBackground(BoxColor background) {
    background_ = background;
    apply();
}

bool ReadableText::eventFilter(QObject* watched, QEvent* event) {
    // Setting the same palette again raises no further change, which ends the loop.
    if (watched == &widget_ && event->type() == QEvent::PaletteChange) {
        apply();
    }
    return QObject::eventFilter(watched, event);
}

void ReadableText::apply() {
    widget_.setPalette(ReadablePalette(SchemeOf(widget_), background_, drawing_));
}

}  // namespace glyphora
