// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListWidget>

namespace glyphora {

// The list of codes: three columns side by side, the rows flowing down each column and on
// into the next, scrolled sideways.
class CodeList : public QListWidget {
    Q_OBJECT

  public:
    explicit CodeList(QWidget* parent);

    // The selected row, -1 for none. The current row alone does not count: focus puts it on
    // the first row without selecting anything.
    int ListIndex() const;
    // Selects `row`; -1 leaves no row selected.
    void SetListIndex(int row);

  protected:
    // The column width follows the visible width.
    void resizeEvent(QResizeEvent* event) override;

  private:
    static constexpr int kColumns = 3;
};

}  // namespace glyphora
