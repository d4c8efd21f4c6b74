// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Codes that the code page leaves undefined, in the window: their rows say that they have
// no character, a double click loads the code and what it decodes to, nothing is copied, and
// neither typing nor converting ever reaches them. Codes 0x80 to 0x9F that a page of 8 bits
// leaves undefined are the C1 controls of their numbers, characters like any other.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

#include "window_fixture.h"

using namespace glyphora;
using namespace glyphora::test;

class UndefinedCodesTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { QApplication::clipboard()->setText(QStringLiteral("before")); }
    void rowsSayWhetherTheCodeHasACharacter_data();
    void rowsSayWhetherTheCodeHasACharacter();
};

void UndefinedCodesTest::rowsSayWhetherTheCodeHasACharacter_data() {
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<int>("code");
    // Where the page leaves the code undefined, the Latin-1 character, or the C1 control, of
    // its number; else the page's character.
    QTest::addColumn<QString>("sameNumber");
    QTest::addColumn<bool>("defined");
    QTest::newRow("233 in US-ASCII") << "US-ASCII" << 233 << QStringLiteral("é") << false;
    QTest::newRow("128 in US-ASCII") << "US-ASCII" << 128 << QStringLiteral("\u0080") << false;
    QTest::newRow("192 in ISO-8859-8") << "ISO-8859-8" << 192 << QStringLiteral("À") << false;
    QTest::newRow("170 in windows-1253") << "windows-1253" << 170 << QStringLiteral("ª") << false;
    QTest::newRow("152 in windows-1251")
        << "windows-1251" << 152 << QStringLiteral("\u0098") << true;
    QTest::newRow("128 in CP869") << "CP869" << 128 << QStringLiteral("\u0080") << true;
    QTest::newRow("192 in windows-1253") << "windows-1253" << 192 << QStringLiteral("ΐ") << true;
}

void UndefinedCodesTest::rowsSayWhetherTheCodeHasACharacter() {
    QFETCH(QString, codePage);
    QFETCH(int, code);
    QFETCH(QString, sameNumber);
    QFETCH(bool, defined);
    TestWindow w(codePage.toUtf8().constData());
    const QString number = QString::number(code);
    const QString character = defined ? sameNumber : QStringLiteral("\uFFFD");

    QCOMPARE(w.codeList()->count(), 256);
    QCOMPARE(w.codeList()->item(code)->text(),
             QStringLiteral("Code ") + number + QStringLiteral(" = Simb ") +
                 (defined ? sameNumber : QStringLiteral("(none)")));
    // Whole in its column, as the list's rows of characters are.
    const QListWidgetItem* row = w.codeList()->item(code);
    QVERIFY(w.codeList()->fontMetrics().horizontalAdvance(row->text()) <
            w.codeList()->visualItemRect(row).width());

    // The panel names the page that leaves the code undefined.
    ClickCheckBox(w.descriptionCheck());
    ClickRow(w.codeList(), code);
    QCOMPARE(w.descriptionBox()->toPlainText(),
             ShownDescription(w.table(), static_cast<Code>(code)));
    QCOMPARE(w.descriptionBox()->toPlainText().contains(
                 QStringLiteral("No character in code page ") + codePage),
             !defined);

    // Ctrl+C and the menu copy a character only where there is one.
    PressKey(w.codeList(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), defined ? sameNumber : QStringLiteral("before"));
    QMenu* menu = RightClickRow(w.codeList(), code);
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->actions().front()->isEnabled(), defined);
    QVERIFY(menu->actions().at(1)->isEnabled());
    menu->close();

    // A double click loads the code as the source, and the symbol box shows what it decodes
    // to; Enter in the code box decodes it the same.
    ClickCheckBox(w.prefixCheck());
    DoubleClickRow(w.codeList(), code);
    QCOMPARE(w.codeBox()->text(), number);
    QCOMPARE(w.symbolBox()->text(), character);
    QCOMPARE(Shade(w.codeBox()), QStringLiteral("white"));
    QCOMPARE(Shade(w.symbolBox()), defined ? QStringLiteral("white") : QStringLiteral("green"));
    PressEnter(w.codeBox());
    QCOMPARE(w.symbolBox()->text(), character);
    QCOMPARE(w.codeBox()->text(), number);

    // The character of the same number has the code only where it is the page's; a control
    // character comes by the clipboard, as no key types it.
    EraseAll(w.symbolBox());
    Paste(w.symbolBox(), sameNumber);
    PressEnter(w.symbolBox());
    QCOMPARE(w.codeBox()->text(), defined ? number : QStringLiteral("63"));
    EraseAll(w.symbolBox());
    Paste(w.symbolBox(), QStringLiteral("\uFFFD"));
    PressEnter(w.symbolBox());
    QCOMPARE(w.codeBox()->text(), QStringLiteral("63"));
    // Typed on the list, a character that the page does not hold selects no row; no key
    // types a control character.
    if (sameNumber.front().category() != QChar::Other_Control) {
        ClickRow(w.codeList(), 65);
        TypeCharacters(w.codeList(), sameNumber);
        QCOMPARE(w.codeList()->selectedRow(), defined ? code : -1);
    }
}

QTEST_MAIN(UndefinedCodesTest)
#include "undefined_codes_test.moc"
