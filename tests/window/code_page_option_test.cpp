// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as the program opens it, with or without --code-page: its list shows the
// page's rows and the version label's tooltip names the page. The program runs in this
// process, through its own entry, and loads the window's module as it does when installed;
// a routine that runs as the application starts looks at the window once it is shown and
// closes it.
//
//   window_code_page_option_test ROW CAPTION TOOLTIP [ARGUMENTS...]

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "app/program.h"

namespace {

int row = 0;
QString expectedCaption;
QString expectedTooltip;
QString seenCaption;
QString seenTooltip;
bool looked = false;

QWidget* ShownWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->findChild<QListWidget*>(QStringLiteral("L1"))) {
            return widget;
        }
    }
    return nullptr;
}

void LookAndClose() {
    QWidget* window = ShownWindow();
    if (window == nullptr) {
        QTimer::singleShot(10, LookAndClose);
        return;
    }
    const auto* list = window->findChild<QListWidget*>(QStringLiteral("L1"));
    const auto* version = window->findChild<QLabel*>(QStringLiteral("Ver01"));
    if (row < list->count()) {
        seenCaption = list->item(row)->text();
    }
    seenTooltip = version != nullptr ? version->toolTip() : QString();
    looked = true;
    window->close();
}

void WhenStarted() {
    QTimer::singleShot(0, LookAndClose);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fputs("usage: window_code_page_option_test ROW CAPTION TOOLTIP [ARGUMENTS...]\n",
                   stderr);
        return 2;
    }
    row = std::stoi(argv[1]);
    expectedCaption = QString::fromUtf8(argv[2]);
    expectedTooltip = QString::fromUtf8(argv[3]);
    std::vector<char*> arguments = {argv[0]};
    arguments.insert(arguments.end(), argv + 4, argv + argc);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);

    qAddPreRoutine(WhenStarted);
    const int status = glyphora::RunProgram(count, arguments.data());

    int failures = 0;
    const auto check = [&](bool ok, const char* what, const QString& seen,
                           const QString& expected) {
        if (!ok) {
            std::fprintf(stderr, "%s: got '%s', expected '%s'\n", what, qPrintable(seen),
                         qPrintable(expected));
            ++failures;
        }
    };
    check(status == 0, "exit status", QString::number(status), QStringLiteral("0"));
    check(looked, "window shown", QString(), QString());
    check(seenCaption == expectedCaption, "row caption", seenCaption, expectedCaption);
    check(seenTooltip == expectedTooltip, "version tooltip", seenTooltip, expectedTooltip);
    return failures == 0 ? 0 : 1;
}
