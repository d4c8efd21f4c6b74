// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the start-up benchmark: a bare window with the same kinds of widgets as the
// program's, in the same states, its list holding as many rows, and none of its logic. What
// the program takes beyond this is its own.
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int kRows = 256;
// The size of the program's window with its panel closed.
constexpr int kWidth = 416;
constexpr int kHeight = 200;

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));

    auto* grid = new QGridLayout(&window);
    grid->addWidget(new QLabel(QStringLiteral("Text:")), 0, 0);
    grid->addWidget(new QLineEdit, 0, 1);
    grid->addWidget(new QPushButton(QStringLiteral("Go")), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Numbers:")), 1, 0);
    grid->addWidget(new QLineEdit, 1, 1);
    auto* option = new QCheckBox(QStringLiteral("Option"));
    option->setChecked(true);
    grid->addWidget(option, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("1.0")), 1, 3);

    auto* list = new QListWidget;
    for (int row = 0; row < kRows; ++row) {
        list->addItem(QString::number(row));
    }
    grid->addWidget(list, 2, 0, 1, 4);
    grid->addWidget(new QCheckBox(QStringLiteral("More")), 3, 2);

    auto* moreCaption = new QLabel(QStringLiteral("More:"));
    auto* more = new QPlainTextEdit;
    moreCaption->hide();
    more->hide();
    grid->addWidget(moreCaption, 4, 0);
    grid->addWidget(more, 5, 0, 1, 4);

    window.setFixedSize(kWidth, kHeight);
    window.show();
    return QApplication::exec();
}
