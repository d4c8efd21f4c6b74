// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "codepage/code_page.h"
#include "window_fixture.h"

namespace glyphora::bench {

// What one paste and its conversion took, in milliseconds, each with the repaint after it.
struct PasteTimes {
    double paste = 0;
    double convert = 0;

    double Total() const { return paste + convert; }
};

// The same job done three ways: `text` pasted into a symbol box and converted into codes
// with "Add prefix" checked. Every run starts from empty boxes and leaves them empty, and
// checks that the codes arrived whole.
class PasteJobs {
  public:
    explicit PasteJobs(QString text);

    // EncodeSymbols alone, on the text as the box holds it.
    PasteTimes Pure() const;
    // Two bare line edits with the window's font and places, the second receiving the same
    // codes: what Qt takes to hold and show these texts, whoever converts them.
    PasteTimes BareLineEdits();
    // The real window: Ctrl+V into txtS, then Enter in it.
    PasteTimes Window(bool panelOpen);

  private:
    const QString text_;
    QString codes_;
    test::TestWindow closed_;
    test::TestWindow open_;
    QWidget bare_;
    QLineEdit* bareSymbols_;
    QLineEdit* bareCodes_;
};

}  // namespace glyphora::bench
