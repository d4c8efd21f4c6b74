// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The code list and the description panel: selecting rows, opening and closing the panel,
// and loading a code into both boxes by double click.
#include <QTest>

#include "window_fixture.h"

using namespace glyphora;
using namespace glyphora::test;

// Simulates clicks and keys on the code list, the check boxes and the input boxes, then reads back
// the selected row, the panel's text, the outer height and the boxes' contents and shades. A row's
// index is its code, so one number serves to click a row and to look up its expected description.
// Init gives each test function and each data row a new window with the panel closed and no row
// selected, and cleanup destroys it, so each test has to bring about the state it needs.
class CodeListTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { window_ = std::make_unique<TestWindow>(); }
    void cleanup() { window_.reset(); }

    void panelOpensWithTheSelectedRow();
    void closingKeepsTheSelection();
    void panelOpensEmptyWithoutSelection_data();
    void panelOpensEmptyWithoutSelection();
    void closedPanelClicksOnlySelect();
    void openPanelFollowsClicksAndTyping();
    void descriptionIsReadOnly();
    void doubleClickLoadsBothBoxes_data();
    void doubleClickLoadsBothBoxes();
    void doubleClickFollowsTheCodePage();

  private:
    std::unique_ptr<TestWindow> window_;
};

// The row is selected while the panel is closed, so opening it has to fetch the text for an
// existing selection. The outer height grows by 109 pixels, from 230 to 339.
void CodeListTest::panelOpensWithTheSelectedRow() {
    TestWindow& w = *window_;
    ClickRow(w.codeList(), 65);
    QCOMPARE(w.codeList()->selectedRow(), 65);
    QCOMPARE(w.OuterHeight(), 230);
    ClickCheckBox(w.descriptionCheck());
    QCOMPARE(w.OuterHeight(), 339);
    QVERIFY(w.descriptionBox()->isVisible());
    QVERIFY(w.descriptionLabel()->isVisible());
    const QStringList lines = w.descriptionBox()->toPlainText().split(u'\n');
    // The number of lines is checked before they are indexed. The third line consists of its
    // three-space indent alone for code 65, but must still be there.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("   Latin capital letter A"));
    QCOMPARE(lines[2], QStringLiteral("   "));
    QCOMPARE(w.descriptionBox()->toPlainText(), ShownDescription(w.table(), 65));
}

// The first click opens the panel and the second closes it. Closing empties the text but leaves
// row 65 selected, so the third click has to fill the panel again from the selection.
void CodeListTest::closingKeepsTheSelection() {
    TestWindow& w = *window_;
    ClickRow(w.codeList(), 65);
    ClickCheckBox(w.descriptionCheck());
    ClickCheckBox(w.descriptionCheck());
    QCOMPARE(w.OuterHeight(), 230);
    QVERIFY(w.descriptionBox()->isHidden());
    QVERIFY(w.descriptionLabel()->isHidden());
    QCOMPARE(w.descriptionBox()->toPlainText(), QString());
    QCOMPARE(w.codeList()->selectedRow(), 65);
    ClickCheckBox(w.descriptionCheck());
    QCOMPARE(w.descriptionBox()->toPlainText(), ShownDescription(w.table(), 65));
}

void CodeListTest::panelOpensEmptyWithoutSelection_data() {
    QTest::addColumn<bool>("emptiedSymbols");
    QTest::newRow("at start") << false;
    QTest::newRow("after emptying the symbol box") << true;
}

void CodeListTest::panelOpensEmptyWithoutSelection() {
    QFETCH(bool, emptiedSymbols);
    TestWindow& w = *window_;
    // Selecting row 65 first makes this more than the starting state: erasing the typed "x" must
    // clear the selection, and neither the clicked row nor the typed character may show up in the
    // panel.
    if (emptiedSymbols) {
        ClickRow(w.codeList(), 65);
        Type(w.symbolBox(), QStringLiteral("x"));
        PressKey(w.symbolBox(), Qt::Key_Backspace);
    }
    // A selected row of -1 means that no row is selected.
    QCOMPARE(w.codeList()->selectedRow(), -1);
    ClickCheckBox(w.descriptionCheck());
    QVERIFY(w.descriptionBox()->isVisible());
    QCOMPARE(w.descriptionBox()->toPlainText(), QString());
}

void CodeListTest::closedPanelClicksOnlySelect() {
    TestWindow& w = *window_;
    for (const int row : {0, 65, 200}) {
        ClickRow(w.codeList(), row);
        QCOMPARE(w.codeList()->selectedRow(), row);
        QVERIFY(w.codeList()->item(row)->isSelected());
    }
    // Selecting must have no side effect: both boxes stay empty and neutral, and the hidden
    // panel's text stays empty instead of being filled in advance.
    QCOMPARE(w.symbolBox()->text(), QString());
    QCOMPARE(w.codeBox()->text(), QString());
    QCOMPARE(Shade(w.symbolBox()), QStringLiteral("neutral"));
    QCOMPARE(Shade(w.codeBox()), QStringLiteral("neutral"));
    QCOMPARE(w.descriptionBox()->toPlainText(), QString());
    QVERIFY(w.descriptionBox()->isHidden());
    QCOMPARE(w.OuterHeight(), 230);
}

// The selection follows the character before the caret. "H" selects 72 and the added "i" selects
// 105; the Left key then puts the caret between the two, which selects 72 again. The panel's text
// has to change along with each of these.
void CodeListTest::openPanelFollowsClicksAndTyping() {
    TestWindow& w = *window_;
    ClickCheckBox(w.descriptionCheck());
    ClickRow(w.codeList(), 200);
    QCOMPARE(w.descriptionBox()->toPlainText(), ShownDescription(w.table(), 200));
    Type(w.symbolBox(), QStringLiteral("H"));
    QCOMPARE(w.codeList()->selectedRow(), 72);
    QCOMPARE(w.descriptionBox()->toPlainText(), ShownDescription(w.table(), 72));
    Type(w.symbolBox(), QStringLiteral("i"));
    QCOMPARE(w.codeList()->selectedRow(), 105);
    QCOMPARE(w.descriptionBox()->toPlainText(), ShownDescription(w.table(), 105));
    PressKey(w.symbolBox(), Qt::Key_Left);
    QCOMPARE(w.codeList()->selectedRow(), 72);
    QCOMPARE(w.descriptionBox()->toPlainText(), ShownDescription(w.table(), 72));
}

void CodeListTest::descriptionIsReadOnly() {
    TestWindow& w = *window_;
    ClickRow(w.codeList(), 65);
    ClickCheckBox(w.descriptionCheck());
    // Mouse events of a scrolling text box go to its viewport, while the keys below go to the box
    // itself.
    ClickInto(w.descriptionBox()->viewport());
    Type(w.descriptionBox(), QStringLiteral("typed"));
    // Typing tries to add text and Delete tries to remove it; neither may change the description.
    PressKey(w.descriptionBox(), Qt::Key_Delete);
    QCOMPARE(w.descriptionBox()->toPlainText(), ShownDescription(w.table(), 65));
}

// The row is the code to double-click. The last column is the code box after Enter and equals the
// one before it in each row, since converting the loaded character must give back the same code.
void CodeListTest::doubleClickLoadsBothBoxes_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("prefix");
    QTest::addColumn<QString>("symbols");
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QString>("codesAfterEnter");
    QTest::newRow("65, prefix") << 65 << true << "A"
                                << "Chr(65)"
                                << "Chr(65)";
    QTest::newRow("65, no prefix") << 65 << false << "A"
                                   << "65"
                                   << "65";
    // Control characters stay in the box as they are, so they convert back to their code.
    QTest::newRow("10, no prefix") << 10 << false << "\n"
                                   << "10"
                                   << "10";
    QTest::newRow("10, prefix") << 10 << true << "\n"
                                << "Chr(10)"
                                << "Chr(10)";
    // The string is built from a QChar because a literal would end at the null character and give
    // an empty string.
    QTest::newRow("0, prefix") << 0 << true << QString(QChar(0)) << "Chr(0)"
                               << "Chr(0)";
    QTest::newRow("127, prefix") << 127 << true << QString(QChar(127)) << "Chr(127)"
                                 << "Chr(127)";
    // 0xE9 is 233, so this character has the same number in Unicode as in the code page.
    QTest::newRow("233, prefix") << 233 << true << QString(QChar(0xE9)) << "Chr(233)"
                                 << "Chr(233)";
}

void CodeListTest::doubleClickLoadsBothBoxes() {
    QFETCH(int, row);
    QFETCH(bool, prefix);
    QFETCH(QString, symbols);
    QFETCH(QString, codes);
    QFETCH(QString, codesAfterEnter);
    TestWindow& w = *window_;
    // The prefix is switched on in a new window, so one click turns it off.
    if (!prefix) {
        ClickCheckBox(w.prefixCheck());
    }
    // Text already in the box must be replaced by the double click, not added to.
    Type(w.symbolBox(), QStringLiteral("old"));
    DoubleClickRow(w.codeList(), row);
    QCOMPARE(w.symbolBox()->text(), symbols);
    QCOMPARE(w.codeBox()->text(), codes);
    QCOMPARE(Shade(w.symbolBox()), QStringLiteral("white"));
    QCOMPARE(Shade(w.codeBox()), QStringLiteral("white"));
    QCOMPARE(w.window().focusWidget(), w.codeList());

    // Enter in the list does nothing.
    PressEnter(w.codeList());
    QCOMPARE(w.symbolBox()->text(), symbols);
    QCOMPARE(w.codeBox()->text(), codes);
    QCOMPARE(Shade(w.codeBox()), QStringLiteral("white"));

    // With both boxes white the symbol box wins.
    PressEnter(w.codeBox());
    QCOMPARE(w.symbolBox()->text(), symbols);
    QCOMPARE(w.codeBox()->text(), codesAfterEnter);
    QCOMPARE(Shade(w.symbolBox()), QStringLiteral("white"));
    // The text of the boxes cannot tell which way the conversion went, as it is the same before
    // and after. The code box turning from white to green shows that it was the target, even
    // though Enter was pressed in it.
    QCOMPARE(Shade(w.codeBox()), QStringLiteral("green"));
}

// Uses a window of its own, opened in another code page. Code 192 is U+0410 in windows-1251, so
// the symbol box must hold the Cyrillic letter while the code box keeps 192 and not the Unicode
// number 1040.
void CodeListTest::doubleClickFollowsTheCodePage() {
    TestWindow cyrillic("windows-1251");
    DoubleClickRow(cyrillic.codeList(), 192);
    QCOMPARE(cyrillic.symbolBox()->text(), QString(QChar(0x0410)));
    QCOMPARE(cyrillic.codeBox()->text(), QStringLiteral("Chr(192)"));
}

QTEST_MAIN(CodeListTest)
#include "code_list_test.moc"
