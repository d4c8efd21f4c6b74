// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMenu>
#include <QString>

class QActionGroup;

namespace glyphora {

// The code page chooser: every page that the program accepts, in a submenu for each family
// of pages as users know them (Windows, ISO 8859, DOS...), the page in use checked. The
// pages are found when the chooser first opens, since finding them opens each of them.
class CodePageMenu : public QMenu {
    Q_OBJECT

  public:
    explicit CodePageMenu(QWidget* parent);

    // Checks the page called `name`, the one in use.
    void setCurrent(const QString& name);

  signals:
    // The user chose the page called `name`, another than the one in use.
    void chosen(const QString& name);

  private:
    void fill();
    void checkCurrent();

    QActionGroup* pages_;
    QString current_;
};

}  // namespace glyphora
