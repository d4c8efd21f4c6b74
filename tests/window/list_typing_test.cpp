// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Typing on the list selects the row of the character typed, in the code page in use; keys
// that type no character keep their usual work.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "window_fixture.h"

using namespace glyphora;
using namespace glyphora::test;

class ListTypingTest : public QObject {
    Q_OBJECT

  private slots:
    void typingSelectsTheRowOfTheCharacter_data();
    void typingSelectsTheRowOfTheCharacter();
    void panelFollowsTyping();
    void otherKeysKeepTheirWork();
};

void ListTypingTest::typingSelectsTheRowOfTheCharacter_data() {
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("row");
    QTest::newRow("Ж in CP866") << "CP866"
                                << "Ж" << 134;
    QTest::newRow("Ж in windows-1251") << "windows-1251"
                                       << "Ж" << 198;
    QTest::newRow("Ж in KOI8-R") << "KOI8-R"
                                 << "Ж" << 246;
    QTest::newRow("A") << "windows-1252"
                       << "A" << 65;
    QTest::newRow("a") << "windows-1252"
                       << "a" << 97;
    QTest::newRow("digit") << "windows-1252"
                           << "7" << 55;
    QTest::newRow("blank") << "windows-1252"
                           << " " << 32;
    QTest::newRow("question mark") << "windows-1252"
                                   << "?" << 63;
    QTest::newRow("€ in windows-1252") << "windows-1252"
                                       << "€" << 128;
    QTest::newRow("é in windows-1252") << "windows-1252"
                                       << "é" << 233;
    // The last character typed counts, not a search for a caption that begins with them.
    QTest::newRow("two characters") << "windows-1252"
                                    << "Co" << 111;
    // A character the page cannot represent selects nothing.
    QTest::newRow("Ж in windows-1252") << "windows-1252"
                                       << "Ж" << -1;
    QTest::newRow("€ in KOI8-R") << "KOI8-R"
                                 << "€" << -1;
    QTest::newRow("beyond the BMP") << "windows-1252"
                                    << "😀" << -1;
}

void ListTypingTest::typingSelectsTheRowOfTheCharacter() {
    QFETCH(QString, codePage);
    QFETCH(QString, typed);
    QFETCH(int, row);
    TestWindow w(codePage.toUtf8().constData());
    Type(w.symbolBox(), QStringLiteral("Hi"));
    PressEnter(w.symbolBox());
    ClickRow(w.codeList(), 10);
    const QStringList boxes = VisibleState(w).mid(0, 4);
    TypeCharacters(w.codeList(), typed);
    QCOMPARE(w.codeList()->selectedRow(), row);
    if (row >= 0) {
        const QRect shown = w.codeList()->viewport()->rect();
        QVERIFY(shown.contains(w.codeList()->visualItemRect(w.codeList()->item(row))));
    }
    // Typing on the list converts nothing.
    QCOMPARE(VisibleState(w).mid(0, 4), boxes);
}

void ListTypingTest::panelFollowsTyping() {
    TestWindow w("CP866");
    ClickCheckBox(w.descriptionCheck());
    ClickRow(w.codeList(), 65);
    TypeCharacters(w.codeList(), QStringLiteral("Ж"));
    QCOMPARE(w.descriptionBox()->toPlainText(), ShownDescription(w.table(), 134));
    // A character without a code leaves the panel as it is, as with no row selected.
    TypeCharacters(w.codeList(), QStringLiteral("€"));
    QCOMPARE(w.codeList()->selectedRow(), -1);
    QCOMPARE(w.descriptionBox()->toPlainText(), ShownDescription(w.table(), 134));
}

void ListTypingTest::otherKeysKeepTheirWork() {
    TestWindow w;
    ClickRow(w.codeList(), 65);
    PressKey(w.codeList(), Qt::Key_Down);
    QCOMPARE(w.codeList()->selectedRow(), 66);
    PressKey(w.codeList(), Qt::Key_End);
    QCOMPARE(w.codeList()->selectedRow(), 255);
    PressEnter(w.codeList());
    QCOMPARE(w.codeList()->selectedRow(), 255);
    QCOMPARE(w.symbolBox()->text(), QString());
    PressKey(w.codeList(), Qt::Key_Backspace);
    PressKey(w.codeList(), Qt::Key_Escape);
    QCOMPARE(w.codeList()->selectedRow(), 255);
    // Ctrl+C copies, and Ctrl with a letter selects no row of its own.
    PressKey(w.codeList(), Qt::Key_Home);
    TypeCharacters(w.codeList(), QStringLiteral("B"));
    PressKey(w.codeList(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("B"));
    QCOMPARE(w.codeList()->selectedRow(), 66);
}

QTEST_MAIN(ListTypingTest)
#include "list_typing_test.moc"
