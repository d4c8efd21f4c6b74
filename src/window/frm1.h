// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QWidget>
#include <memory>

#include "chartable/char_table.h"
#include "codepage/code_page.h"
#include "codepage/text.h"
#include "window/box_colors.h"
#include "window/controls.h"
#include "window/layout.h"

namespace glyphora {

class WindowFrame;

// The program's one window: two conversion boxes, the list of all codes and the
// description panel, showing `table`, the character table of `page`, until the user
// chooses another code page. `decimalSeparator` is that of the user's number settings. The
// controls are members of the window under their short names.
class Frm1 : public QWidget, private Controls {
    Q_OBJECT

  public:
    Frm1(CharTable table, const CodePage& page, char16_t decimalSeparator);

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
    // Tells the code page in use where it shows without opening a menu.
    void DescribeCodePage();

    void txtS_Change();
    // The symbol box's own context menu at `globalPos`, with the readings of a garbled text
    // below it.
    void txtS_ContextMenu(QPoint globalPos);
    void txtN_Change();
    void L1_Click();
    void L1_DblClick();
    void Chk2_Click();
    // The window becomes what it would be had it started in the page called `name`: the
    // list, the panel, tooltips, copies and conversions follow it. The boxes, the check
    // boxes and the selection stay, and nothing is converted.
    void L1_ChooseCodePage(const QString& name);
    // One conversion, in the direction the box colours show.
    void ConvertBoxes();

    Code CodeBeforeCaret() const;

    // The code page and its character table, built before the window shows them and never
    // changed: another page comes with a table of its own, and both take the place of the
    // old ones at once.
    struct Reference {
        CodePage page;
        CharTable table;
    };
    const CodePage& Page() const { return reference_->page; }
    const CharTable& Table() const { return reference_->table; }

    std::unique_ptr<const Reference> reference_;
    const char16_t decimalSeparator_;

    // The window background, which emptied boxes take.
    BoxColor NeutralColor;
    // The outer height that code sets; the inner height follows from it and the frame.
    WindowFrame* frame_ = nullptr;
};

}  // namespace glyphora
