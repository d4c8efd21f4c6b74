// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace glyphora {

class CodeList;
class ConversionBox;

// The controls of the window, each of the kind it is used as, in the order of the table of
// their designs, which is the tab order.
struct Controls {
    QLabel* symbolLabel = nullptr;
    ConversionBox* symbolBox = nullptr;
    QLabel* codeLabel = nullptr;
    ConversionBox* codeBox = nullptr;
    QPushButton* convertButton = nullptr;
    QCheckBox* prefixCheck = nullptr;
    QLabel* versionLabel = nullptr;
    CodeList* codeList = nullptr;
    QCheckBox* descriptionCheck = nullptr;
    QLabel* descriptionLabel = nullptr;
    QPlainTextEdit* descriptionBox = nullptr;
};

// Makes the controls of `window` as its children: named, placed, sized and captioned as
// their designs say, and in tab order.
Controls CreateControls(QWidget& window);

}  // namespace glyphora
