// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "window/code_list.h"
#include "window/color_box.h"

namespace glyphora {
namespace {

QWidget* CreateOfKind(ControlKind kind, const QString& caption, QWidget* parent) {
    switch (kind) {
        case ControlKind::Label:
            return new QLabel(caption, parent);
        case ControlKind::TextBox:
            return new ColorBox(parent);
        case ControlKind::Button:
            return new QPushButton(caption, parent);
        case ControlKind::CheckBox:
            return new QCheckBox(caption, parent);
        case ControlKind::ListBox:
            return new CodeList(parent);
        case ControlKind::TextArea:
            return new QPlainTextEdit(parent);
    }
    return nullptr;
}

}  // namespace

QWidget* CreateControl(const ControlDesign& design, QWidget* parent) {
    QWidget* control = CreateOfKind(design.kind, QString::fromUtf8(design.caption), parent);
    control->setObjectName(QString::fromUtf8(design.name));
    control->setGeometry(TwipsToPixels(design.left), TwipsToPixels(design.top),
                         TwipsToPixels(design.width), TwipsToPixels(design.height));
    return control;
}

}  // namespace glyphora
