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
class ColorBox;

// The controls of the window, each of the kind it is used as, in the order of the table of
// their designs, which is the tab order.
struct Controls {
    QLabel* Label1_txtS = nullptr;
    ColorBox* txtS = nullptr;
    QLabel* Label1_txtN = nullptr;
    ColorBox* txtN = nullptr;
    QPushButton* K01 = nullptr;
    QCheckBox* Chk1 = nullptr;
    QLabel* Ver01 = nullptr;
    CodeList* L1 = nullptr;
    QCheckBox* Chk2 = nullptr;
    QLabel* Descrc = nullptr;
    QPlainTextEdit* Descr = nullptr;
};

// Makes the controls of `window` as its children: named, placed, sized and captioned as
// their designs say, and in tab order.
Controls CreateControls(QWidget& window);

}  // namespace glyphora
