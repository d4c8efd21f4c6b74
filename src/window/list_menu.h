// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMenu>
#include <QPoint>
#include <optional>

#include "chartable/char_table.h"
#include "codepage/code_page.h"

namespace glyphora {

class CodePageMenu;

// The context menu of the list of codes: copies the character, the code, the Chr() term or
// the description of a row, and chooses the code page. Copying writes the clipboard only:
// the boxes, their colours and the selection stay as they are.
class ListMenu : public QMenu {
    Q_OBJECT

  public:
    explicit ListMenu(QWidget* list);

    // Opens the menu at `globalPos` for `row` of `table`, whose characters are those of
    // `page`; without a row there is nothing to copy. Both must outlive the menu while it is
    // open.
    void openFor(const CharTable& table, const CodePage& page, std::optional<Code> row,
                 QPoint globalPos);

  signals:
    // The user chose the code page called `name`.
    void codePageChosen(const QString& name);

  private:
    const CharTable* table_ = nullptr;
    const CodePage* page_ = nullptr;
    // The row whose menu is open.
    Code row_ = 0;
    QList<QAction*> copies_;
    CodePageMenu* codePages_;
};

}  // namespace glyphora
