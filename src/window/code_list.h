// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListWidget>

#include "chartable/char_table.h"
#include "codepage/code_page.h"

namespace glyphora {

class ListMenu;

// The list of codes: three columns side by side, the rows flowing down each column and on
// into the next, scrolled sideways; row numbers are codes. Besides selecting rows it answers
// from the codes it shows: a row's tooltip; typing a character selects its row; the context
// menu copies from a row and chooses the code page; Ctrl+C copies the character of the
// selected row. Copying writes the clipboard only, which is why the right mouse button
// selects no row.
class CodeList : public QListWidget {
    Q_OBJECT

  public:
    explicit CodeList(QWidget* parent);

    // Shows a row for every code of `table`, whose characters are those of `page`, and
    // answers from both from now on; the selection stays. Both must outlive the list, or the
    // next call.
    void showCodes(const CharTable& table, const CodePage& page);

    // The selected row, -1 for none. The current row alone does not count: focus puts it on
    // the first row without selecting anything.
    int selectedRow() const;
    // Selects `row`; -1 leaves no row selected.
    void selectRow(int row);

  signals:
    // The user chose the code page called `name` in the context menu.
    void codePageChosen(const QString& name);

  protected:
    // The column width follows the visible width.
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

  private:
    static constexpr int kColumns = 3;

    // Each column as wide as a third of the visible width, each row a line of text high.
    void fitRows();
    // Opens the menu of `row` (-1: none) at `viewportPos`, a point of the viewport.
    void openMenu(int row, QPoint viewportPos);
    void openKeyboardMenu();
    // Selects the row of `ch`, or none when the code page lacks it.
    void selectCharacter(char32_t ch);
    void showToolTip(QHelpEvent& request);

    const CharTable* table_ = nullptr;
    const CodePage* page_ = nullptr;
    ListMenu* menu_ = nullptr;
};

}  // namespace glyphora
