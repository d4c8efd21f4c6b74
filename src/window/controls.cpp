// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "window/code_list.h"
#include "window/conversion_box.h"
#include "window/layout.h"

namespace glyphora {
namespace {

template <typename T>
T* Create(const ControlDesign& design, QWidget& parent) {
    auto* control = new T(&parent);
    if constexpr (requires { control->setText(QString()); }) {
        control->setText(QString::fromUtf8(design.caption));
    }
    control->setObjectName(QString::fromUtf8(design.name));
    control->setGeometry(TwipsToPixels(design.left), TwipsToPixels(design.top),
                         TwipsToPixels(design.width), TwipsToPixels(design.height));
    return control;
}

}  // namespace

Controls CreateControls(QWidget& window) {
    Controls made;
    auto design = kControls.begin();
    QWidget* previous = nullptr;
    // Each control from the next row of the table, as the kind of its member. Labels take no
    // focus; the other controls follow each other as in the table.
    const auto create = [&]<typename T>(T*& control) {
        control = Create<T>(*design++, window);
        if (control->focusPolicy() != Qt::NoFocus) {
            if (previous != nullptr) {
                QWidget::setTabOrder(previous, control);
            }
            previous = control;
        }
    };
    create(made.symbolLabel);
    create(made.symbolBox);
    create(made.codeLabel);
    create(made.codeBox);
    create(made.convertButton);
    create(made.prefixCheck);
    create(made.versionLabel);
    create(made.codeList);
    create(made.descriptionCheck);
    create(made.descriptionLabel);
    create(made.descriptionBox);
    Q_ASSERT(design == kControls.end());
    return made;
}

}  // namespace glyphora
