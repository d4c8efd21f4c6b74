// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The code list and the description panel: selecting rows, opening and closing the panel,
// and loading a code into both boxes by double click.
#include <QTest>

#include "window_fixture.h"

using namespace glyphora;
using namespace glyphora::test;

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

void CodeListTest::panelOpensWithTheSelectedRow() {
    TestWindow& w = *window_;
    ClickRow(w.L1(), 65);
    QCOMPARE(w.L1()->ListIndex(), 65);
    QCOMPARE(w.OuterHeight(), 230);
    ClickCheckBox(w.Chk2());
    QCOMPARE(w.OuterHeight(), 339);
    QVERIFY(w.Descr()->isVisible());
    QVERIFY(w.Descrc()->isVisible());
    const QStringList lines = w.Descr()->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("   Latin capital letter A"));
    QCOMPARE(lines[2], QStringLiteral("   "));
    QCOMPARE(w.Descr()->toPlainText(), ShownDescription(w.table(), 65));
}

void CodeListTest::closingKeepsTheSelection() {
    TestWindow& w = *window_;
    ClickRow(w.L1(), 65);
    ClickCheckBox(w.Chk2());
    ClickCheckBox(w.Chk2());
    QCOMPARE(w.OuterHeight(), 230);
    QVERIFY(w.Descr()->isHidden());
    QVERIFY(w.Descrc()->isHidden());
    QCOMPARE(w.Descr()->toPlainText(), QString());
    QCOMPARE(w.L1()->ListIndex(), 65);
    ClickCheckBox(w.Chk2());
    QCOMPARE(w.Descr()->toPlainText(), ShownDescription(w.table(), 65));
}

void CodeListTest::panelOpensEmptyWithoutSelection_data() {
    QTest::addColumn<bool>("emptiedSymbols");
    QTest::newRow("at start") << false;
    QTest::newRow("after emptying the symbol box") << true;
}

void CodeListTest::panelOpensEmptyWithoutSelection() {
    QFETCH(bool, emptiedSymbols);
    TestWindow& w = *window_;
    if (emptiedSymbols) {
        ClickRow(w.L1(), 65);
        Type(w.txtS(), QStringLiteral("x"));
        PressKey(w.txtS(), Qt::Key_Backspace);
    }
    QCOMPARE(w.L1()->ListIndex(), -1);
    ClickCheckBox(w.Chk2());
    QVERIFY(w.Descr()->isVisible());
    QCOMPARE(w.Descr()->toPlainText(), QString());
}

void CodeListTest::closedPanelClicksOnlySelect() {
    TestWindow& w = *window_;
    for (const int row : {0, 65, 200}) {
        ClickRow(w.L1(), row);
        QCOMPARE(w.L1()->ListIndex(), row);
        QVERIFY(w.L1()->item(row)->isSelected());
    }
    QCOMPARE(w.txtS()->text(), QString());
    QCOMPARE(w.txtN()->text(), QString());
    QCOMPARE(Shade(w.txtS()), QStringLiteral("neutral"));
    QCOMPARE(Shade(w.txtN()), QStringLiteral("neutral"));
    QCOMPARE(w.Descr()->toPlainText(), QString());
    QVERIFY(w.Descr()->isHidden());
    QCOMPARE(w.OuterHeight(), 230);
}

void CodeListTest::openPanelFollowsClicksAndTyping() {
    TestWindow& w = *window_;
    ClickCheckBox(w.Chk2());
    ClickRow(w.L1(), 200);
    QCOMPARE(w.Descr()->toPlainText(), ShownDescription(w.table(), 200));
    Type(w.txtS(), QStringLiteral("H"));
    QCOMPARE(w.L1()->ListIndex(), 72);
    QCOMPARE(w.Descr()->toPlainText(), ShownDescription(w.table(), 72));
    Type(w.txtS(), QStringLiteral("i"));
    QCOMPARE(w.L1()->ListIndex(), 105);
    QCOMPARE(w.Descr()->toPlainText(), ShownDescription(w.table(), 105));
    PressKey(w.txtS(), Qt::Key_Left);
    QCOMPARE(w.L1()->ListIndex(), 72);
    QCOMPARE(w.Descr()->toPlainText(), ShownDescription(w.table(), 72));
}

void CodeListTest::descriptionIsReadOnly() {
    TestWindow& w = *window_;
    ClickRow(w.L1(), 65);
    ClickCheckBox(w.Chk2());
    ClickInto(w.Descr()->viewport());
    Type(w.Descr(), QStringLiteral("typed"));
    PressKey(w.Descr(), Qt::Key_Delete);
    QCOMPARE(w.Descr()->toPlainText(), ShownDescription(w.table(), 65));
}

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
    QTest::newRow("0, prefix") << 0 << true << QString(QChar(0)) << "Chr(0)"
                               << "Chr(0)";
    QTest::newRow("127, prefix") << 127 << true << QString(QChar(127)) << "Chr(127)"
                                 << "Chr(127)";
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
    if (!prefix) {
        ClickCheckBox(w.Chk1());
    }
    Type(w.txtS(), QStringLiteral("old"));
    DoubleClickRow(w.L1(), row);
    QCOMPARE(w.txtS()->text(), symbols);
    QCOMPARE(w.txtN()->text(), codes);
    QCOMPARE(Shade(w.txtS()), QStringLiteral("white"));
    QCOMPARE(Shade(w.txtN()), QStringLiteral("white"));
    QCOMPARE(w.frm().focusWidget(), w.L1());

    // Enter in the list does nothing.
    PressEnter(w.L1());
    QCOMPARE(w.txtS()->text(), symbols);
    QCOMPARE(w.txtN()->text(), codes);
    QCOMPARE(Shade(w.txtN()), QStringLiteral("white"));

    // With both boxes white the symbol box wins.
    PressEnter(w.txtN());
    QCOMPARE(w.txtS()->text(), symbols);
    QCOMPARE(w.txtN()->text(), codesAfterEnter);
    QCOMPARE(Shade(w.txtS()), QStringLiteral("white"));
    QCOMPARE(Shade(w.txtN()), QStringLiteral("green"));
}

void CodeListTest::doubleClickFollowsTheCodePage() {
    TestWindow cyrillic("windows-1251");
    DoubleClickRow(cyrillic.L1(), 192);
    QCOMPARE(cyrillic.txtS()->text(), QString(QChar(0x0410)));
    QCOMPARE(cyrillic.txtN()->text(), QStringLiteral("Chr(192)"));
}

QTEST_MAIN(CodeListTest)
#include "code_list_test.moc"
