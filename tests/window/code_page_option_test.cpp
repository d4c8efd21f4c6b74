// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as the program opens it, with or without --code-page: its list shows the
// page's rows and the version label's tooltip names the page. The program runs in this
// process, through its own entry, and loads the window's module as it does when installed;
// a routine that runs as the application starts looks at the window once it is shown and
// closes it. Without ROW, the program runs itself again for each case of its table.
//
//   window_code_page_option_test [ROW CAPTION TOOLTIP [ARGUMENTS...]]

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QTest>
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

// The window as the program opens it in each case: the row of the page, its caption and the
// version label's tooltip, in the locale and with the program's arguments of the case.
class CodePageOptionTest : public QObject {
    Q_OBJECT

  private slots:
    void windowShowsThePage_data();
    void windowShowsThePage();
};

void CodePageOptionTest::windowShowsThePage_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("KOI8-R") << "246" << QStringLiteral("Code 246 = Simb Ж") << "Code page: KOI8-R"
                            << "C.UTF-8" << QStringList{"--code-page", "koi8-r"};
    QTest::newRow("an alias of CP437")
        << "130" << QStringLiteral("Code 130 = Simb é") << "Code page: CP437"
        << "C.UTF-8" << QStringList{"-p", "IBM437"};
    QTest::newRow("MAC-CYRILLIC") << "128" << QStringLiteral("Code 128 = Simb А")
                                  << "Code page: MAC-CYRILLIC"
                                  << "C.UTF-8" << QStringList{"--code-page=MacUkrainian"};
    QTest::newRow("the locale's") << "198" << QStringLiteral("Code 198 = Simb Ж")
                                  << QStringLiteral("Кодовая страница: windows-1251")
                                  << "ru_RU.UTF-8" << QStringList();
}

void CodePageOptionTest::windowShowsThePage() {
    QFETCH(QString, row);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);
    QFETCH(QString, locale);
    QFETCH(QStringList, arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QCoreApplication::applicationFilePath(),
                  QStringList{row, caption, tooltip} + arguments);
    QVERIFY2(program.waitForFinished(60000), qPrintable(program.errorString()));
    const QByteArray said = program.readAll();
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
             said.constData());
}

int main(int argc, char* argv[]) {
    if (argc < 4) {
        QCoreApplication app(argc, argv);
        CodePageOptionTest test;
        return QTest::qExec(&test, argc, argv);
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

#include "code_page_option_test.moc"
