// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QWidget>
#include <memory>

#include "chartable/char_table.h"
#include "codepage/code_page.h"
#include "codepage/text.h"
#include "window/controls.h"
#include "window/direction.h"
#include "window/layout.h"

namespace glyphora {

class WindowFrame;

// The program's one window: two conversion boxes, the list of all codes and the
// description panel, showing `table`, the character table of `page`, until the user
// chooses another code page. `decimalSeparator` is that of the user's number settings. The
// controls are members of the window, named by their roles.
class ConverterWindow : public QWidget, private Controls {
    Q_OBJECT

  public:
    ConverterWindow(CharTable table, const CodePage& page, char16_t decimalSeparator);

    // As if the user had typed `text` into the symbol box and pressed Enter.
    void typeAndConvert(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void setDesignedState();
    void connectControls();
    void load();
    // On top of the designed window: names for screen readers, tooltips and the list's
    // context menu. None of it changes what a slot does.
    void addHelpers();

    void setOuterHeight(int twips);
    // Tells the code page in use where it shows without opening a menu.
    void describeCodePage();

    // Makes the symbol box the source of the next conversion, and with the panel open
    // selects the code of the character before the caret; emptied, it empties the code box
    // too, and with the panel closed no code stays selected.
    void startFromSymbols();
    // Makes the code box the source of the next conversion; emptied, it empties the symbol
    // box too.
    void startFromCodes();
    // The symbol box's own context menu at `globalPos`, with the readings of a garbled text
    // below it.
    void openSymbolMenu(QPoint globalPos);
    // With the panel open, describes the selected code there.
    void describeSelectedCode();
    // Writes the selected code into both boxes: its character and its code.
    void loadSelectedCode();
    void showDescriptionPanel(bool shown);
    // The window becomes what it would be had it started in the page called `name`: the
    // list, the panel, tooltips, copies and conversions follow it. The boxes, the check
    // boxes and the selection stay, and nothing is converted.
    void switchCodePage(const QString& name);
    // One conversion, in the direction the window is in.
    void convert();
    // The window's state, which the boxes show.
    void setDirection(Direction direction);

    Code codeBeforeCaret() const;

    // The code page and its character table, built before the window shows them and never
    // changed: another page comes with a table of its own, and both take the place of the
    // old ones at once.
    struct Reference {
        CodePage page;
        CharTable table;
    };
    const CodePage& page() const { return reference_->page; }
    const CharTable& table() const { return reference_->table; }

    std::unique_ptr<const Reference> reference_;
    const char16_t decimalSeparator_;
    Direction direction_ = Direction::None;
    // The outer height that code sets; the inner height follows from it and the frame.
    WindowFrame* frame_ = nullptr;
};

}  // namespace glyphora
