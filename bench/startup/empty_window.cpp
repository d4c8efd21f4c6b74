// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Beside the floor of the start-up: the least a Qt Widgets program does to put a window on
// the screen, one empty QWidget of the program's size shown. The floor's time beyond this is
// what its widgets cost.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    // The size of the program's window with its panel closed.
    window.setFixedSize(416, 200);
    window.show();
    return QApplication::exec();
}
