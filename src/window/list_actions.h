// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPoint>

#include "chartable/char_table.h"
#include "codepage/code_page.h"

class QMenu;

namespace glyphora {

class CodeList;

// Copying from the list of codes: the context menu of a row copies its character, its code,
// its Chr() term or its description, and Ctrl+C copies the character of the selected row.
// Both write the clipboard only: the boxes, their colours and the selection stay as they
// are, which is why the right mouse button selects no row either. The list owns this;
// `table` and `page` must outlive it.
class ListActions : public QObject {
    Q_OBJECT

  public:
    ListActions(CodeList& list, const CharTable& table, const CodePage& page);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Opens the menu of `row` at `viewportPos`, a point of the list's viewport.
    void ShowMenu(int row, QPoint viewportPos);
    void CopySelectedCharacter() const;

    CodeList& list_;
    const CharTable& table_;
    const CodePage& page_;
    QMenu* menu_;
    // The row whose menu is open.
    Code menuRow_ = 0;
};

}  // namespace glyphora
