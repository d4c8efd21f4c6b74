// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "chartable/char_table.h"
#include "codepage/code_page.h"
#include "codepage/text.h"
#include "window/box_colors.h"
#include "window/controls.h"
#include "window/layout.h"

namespace glyphora {

class WindowFrame;

// The program's one window: two conversion boxes, the list of all codes and the
// description panel. `table` and `page` must outlive the window; `decimalSeparator` is
// that of the user's number settings. The controls are members of the window under their
// short names.
class Frm1 : public QWidget, private Controls {
    Q_OBJECT

  public:
    Frm1(const CharTable& table, const CodePage& page, char16_t decimalSeparator);

    // As if the user had typed `text` into the symbol box and pressed Enter.
    void TypeAndConvert(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void SetDesignedState();
    void ConnectHandlers();
    void Load();
    // On top of the designed window: names for screen readers, tooltips and the list's
    // context menu. None of it changes what a handler does.
    void AddHelpers();

    void SetOuterHeight(int twips);

    void txtS_Change();
    void txtN_Change();
    void L1_Click();
    void L1_DblClick();
    void Chk2_Click();
    // One conversion, in the direction the box colours show.
    void ConvertBoxes();

    Code CodeBeforeCaret() const;

    const CharTable& table_;
    const CodePage& page_;
    const char16_t decimalSeparator_;

    // The window background, which emptied boxes take.
    BoxColor NeutralColor;
    // The outer height that code sets; the inner height follows from it and the frame.
    WindowFrame* frame_ = nullptr;
};

}  // namespace glyphora
