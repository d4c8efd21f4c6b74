// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Copying from the list: the context menu of a row and Ctrl+C. They fill the clipboard and
// change nothing the user sees in the window.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include "window_fixture.h"

using namespace glyphora;
using namespace glyphora::test;

namespace {

// The tests share a pattern: bring a TestWindow into a known state, record VisibleState(), copy
// through the menu or the keyboard, then compare both the clipboard and the state. The clipboard
// belongs to the application and outlives each window, so init() overwrites it with a known text
// before every test and data row. A copy that did nothing is then noticed instead of passing on
// what an earlier test left behind.
QString Clipboard() {
    return QApplication::clipboard()->text();
}

// Boxes with a conversion in them, the panel open and a row selected: everything that
// copying must leave alone.
void FillTheWindow(TestWindow& w) {
    ClickCheckBox(w.descriptionCheck());
    Type(w.symbolBox(), QStringLiteral("Hi"));
    PressEnter(w.symbolBox());
    // None of the rows that menuCopiesFromItsRow() right-clicks is 10, so a right click that moved
    // the selection would show in VisibleState().
    ClickRow(w.codeList(), 10);
}

}  // namespace

class ListActionsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { QApplication::clipboard()->setText(QStringLiteral("before")); }

    void menuOffersTheFourCopies();
    void menuCopiesFromItsRow_data();
    void menuCopiesFromItsRow();
    void descriptionIsCopiedAsThePanelShowsIt();
    void keyboardOpensTheMenuOfTheSelectedRow();
    void ctrlCCopiesTheSelectedCharacter_data();
    void ctrlCCopiesTheSelectedCharacter();
    void ctrlCWithoutSelectionCopiesNothing();
};

void ListActionsTest::menuOffersTheFourCopies() {
    TestWindow w;
    QMenu* menu = RightClickRow(w.codeList(), 65);
    QVERIFY(menu != nullptr);
    // The empty caption is the separator. MenuCaptions() leaves out the shortcut, which is why the
    // next check reads the action's own text.
    QCOMPARE(MenuCaptions(menu), (QStringList{"Copy character", "Copy code", "Copy Chr() term",
                                              "Copy description", "", "Code page"}));
    // The first item shows the key that does the same for the selected row.
    QCOMPARE(menu->actions().front()->text(), QStringLiteral("Copy character\tCtrl+C"));
    // The menu is closed while its window still exists, since w is destroyed at the end of the
    // test.
    menu->close();
}

void ListActionsTest::menuCopiesFromItsRow_data() {
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("copied");
    QTest::newRow("65, character") << "windows-1252" << 65 << "Copy character"
                                   << "A";
    QTest::newRow("65, code") << "windows-1252" << 65 << "Copy code"
                              << "65";
    QTest::newRow("65, Chr() term") << "windows-1252" << 65 << "Copy Chr() term"
                                    << "Chr(65)";
    // This is a string of one character, U+0000, and not an empty string: the copy has to carry
    // the NUL itself.
    QTest::newRow("0, character") << "windows-1252" << 0 << "Copy character" << QString(QChar(0));
    QTest::newRow("7, code") << "windows-1252" << 7 << "Copy code"
                             << "7";
    QTest::newRow("192 in windows-1252, character")
        << "windows-1252" << 192 << "Copy character" << QString(QChar(0x00C0));
    // The same row as above in another code page: 192 is U+00C0 in windows-1252 and U+0410 in
    // windows-1251, so the copy must go through the page in use.
    QTest::newRow("192 in windows-1251, character")
        << "windows-1251" << 192 << "Copy character" << QString(QChar(0x0410));
    QTest::newRow("255 in windows-1251, Chr() term") << "windows-1251" << 255 << "Copy Chr() term"
                                                     << "Chr(255)";
}

void ListActionsTest::menuCopiesFromItsRow() {
    QFETCH(QString, codePage);
    QFETCH(int, row);
    QFETCH(QString, item);
    QFETCH(QString, copied);
    TestWindow w(codePage.toUtf8().constData());
    FillTheWindow(w);
    // Taken after the window is filled and before the right click, so it covers the opening of the
    // menu as well as the copy.
    const QStringList before = VisibleState(w);
    QMenu* menu = RightClickRow(w.codeList(), row);
    QVERIFY(menu != nullptr);
    QVERIFY(ChooseMenuItem(menu, item));
    QVERIFY(!menu->isVisible());
    QCOMPARE(Clipboard(), copied);
    // The right button selected nothing, and copying touched neither box nor panel.
    QCOMPARE(VisibleState(w), before);
}

void ListActionsTest::descriptionIsCopiedAsThePanelShowsIt() {
    TestWindow w;
    FillTheWindow(w);
    // Selects the row first, so that the panel shows the very description that the menu is about
    // to copy.
    ClickRow(w.codeList(), 192);
    const QStringList before = VisibleState(w);
    QVERIFY(ChooseMenuItem(RightClickRow(w.codeList(), 192), QStringLiteral("Copy description")));
    QCOMPARE(Clipboard(), w.descriptionBox()->toPlainText());
    // The description has several lines, and they must be separated by a line feed alone.
    QVERIFY(Clipboard().contains(u'\n'));
    QVERIFY(!Clipboard().contains(u'\r'));

    // Another row's description, while the panel goes on showing the selected one.
    QVERIFY(ChooseMenuItem(RightClickRow(w.codeList(), 65), QStringLiteral("Copy description")));
    // The panel still shows row 192 here, so the expected text comes from the table instead.
    QCOMPARE(Clipboard(), ShownDescription(w.table(), 65));
    QCOMPARE(VisibleState(w), before);
}

void ListActionsTest::keyboardOpensTheMenuOfTheSelectedRow() {
    TestWindow w;
    ClickRow(w.codeList(), 200);
    const QStringList before = VisibleState(w);
    const QPoint corner(5, 5);
    // The reason is Keyboard, so the menu must belong to the selected row, 200, and not to
    // whatever lies under the corner point.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, corner,
                              w.codeList()->mapToGlobal(corner));
    QApplication::sendEvent(w.codeList(), &request);
    // sendEvent() returns only after the list has handled the event, so the menu has to be open by
    // then without blocking the caller.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QVERIFY(ChooseMenuItem(menu, QStringLiteral("Copy code")));
    QCOMPARE(Clipboard(), QStringLiteral("200"));
    QCOMPARE(VisibleState(w), before);
}

void ListActionsTest::ctrlCCopiesTheSelectedCharacter_data() {
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("copied");
    QTest::newRow("65") << "windows-1252" << 65 << "A";
    QTest::newRow("192 in windows-1252") << "windows-1252" << 192 << QString(QChar(0x00C0));
    QTest::newRow("192 in windows-1251") << "windows-1251" << 192 << QString(QChar(0x0410));
    // The character is copied as Unicode: code 128 arrives as U+20AC, not as U+0080.
    QTest::newRow("128 in windows-1252") << "windows-1252" << 128 << QString(QChar(0x20AC));
}

void ListActionsTest::ctrlCCopiesTheSelectedCharacter() {
    QFETCH(QString, codePage);
    QFETCH(int, row);
    QFETCH(QString, copied);
    TestWindow w(codePage.toUtf8().constData());
    FillTheWindow(w);
    // Replaces the selection of row 10 that FillTheWindow() made; the state is recorded only after
    // this.
    ClickRow(w.codeList(), row);
    const QStringList before = VisibleState(w);
    PressKey(w.codeList(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), copied);
    QCOMPARE(VisibleState(w), before);
}

void ListActionsTest::ctrlCWithoutSelectionCopiesNothing() {
    TestWindow w;
    // Focus is set directly because a click would select a row, and this test needs none selected,
    // which selectedRow() reports as -1.
    w.codeList()->setFocus();
    PressKey(w.codeList(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(w.codeList()->selectedRow(), -1);
    // The text that init() put there must survive; an empty clipboard would fail too.
    QCOMPARE(Clipboard(), QStringLiteral("before"));
}

QTEST_MAIN(ListActionsTest)
#include "list_actions_test.moc"
