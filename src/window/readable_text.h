// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include "window/box_colors.h"
#include "window/readable_colors.h"

class QWidget;

namespace glyphora {

// Keeps what a widget draws on its background readable there, now and after every change
// of the colour scheme. A dark scheme pairs light text with its own dark grounds; on a
// fixed light box colour the same text would vanish, and a widget that draws on the button
// face the text the scheme meant for another ground may vanish too. Owned by the widget.
class ReadableText : public QObject {
  public:
    ReadableText(QWidget& widget, BoxColor background, Drawing drawing = Drawing::Surface);

    void setBackground(BoxColor background);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void apply();

    QWidget& widget_;
    BoxColor background_;
    const Drawing drawing_;
};

}  // namespace glyphora
