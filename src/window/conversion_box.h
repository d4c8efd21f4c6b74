// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

#include "window/box_colors.h"
#include "window/direction.h"
#include "window/readable_text.h"

namespace glyphora {

// A one-line conversion box, which shows its role in the next conversion: by its background
// colour, and by its description to assistive technology. It holds texts of any length. It
// draws its ground and a frame of its own: some styles (Breeze) draw no frame around a box as
// low as the designed one, and the neutral box, in the colour of the window, would not be
// seen at all.
class ConversionBox : public QLineEdit {
    Q_OBJECT

  public:
    explicit ConversionBox(QWidget* parent);

    BoxColor backColor() const { return backColor_; }
    void showRole(BoxRole role);

  signals:
    // The text really changed, by the user or by code. Qt's textChanged also comes for an
    // edit that leaves the text as it was, such as typing over a selection with the same
    // characters, or undoing that.
    void changed();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    static constexpr int kFrameWidth = 1;

    void describeRole(BoxRole role);

    BoxColor backColor_ = NeutralColor;
    // Paints the background colour, with text, caret and selection that read on it.
    ReadableText* colors_;
    // The text as the last `changed` left it.
    QString changedText_;
};

}  // namespace glyphora
