// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

#include "window/box_colors.h"
#include "window/readable_text.h"

namespace glyphora {

// A one-line conversion box. Its background colour is part of the program's state, so the
// box keeps it as a `BoxColor`, paints it and tells assistive technology what it means; a
// box holds texts of any length. It draws its ground and a frame of its own: some styles
// (Breeze) draw no frame around a box as low as the designed one, and the neutral box,
// in the colour of the window, would not be seen at all.
class ColorBox : public QLineEdit {
    Q_OBJECT

  public:
    explicit ColorBox(QWidget* parent);

    BoxColor BackColor() const { return backColor_; }
    void SetBackColor(BoxColor color);

  signals:
    // The text really changed, by the user or by code. The toolkit's textChanged also comes
    // for an edit that leaves the text as it was, such as typing over a selection with the
    // same characters, or undoing that.
    void Change();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    static constexpr int kFrameWidth = 1;

    void DescribeBackColor();

    BoxColor backColor_;
    // Paints the background colour, with text, caret and selection that read on it.
    ReadableText* colors_;
    // The text as the last Change left it.
    QString changedText_;
};

}  // namespace glyphora
