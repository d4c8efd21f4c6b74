// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Repairing garbled text from the symbol box's context menu, with the mouse and with the
// keyboard: a reading goes into the box as if typed, and Undo takes it back.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include "window_fixture.h"

using namespace glyphora;
using namespace glyphora::test;

namespace {

const QString kRepair = QStringLiteral("Repair garbled text");
const QString kGarbled = QStringLiteral("Ïðèâåò, êàê äåëà?");
const QString kRepaired = QStringLiteral("Привет, как дела?");
const QString kBest =
    QStringLiteral("Привет, как дела? (written in windows-1251, read as windows-1252)");

// Right-clicks the middle of `box`: the press and release as the mouse gives them, then the
// context menu request the window system sends; returns the menu that opens, or nullptr.
QMenu* RightClick(QWidget* box) {
    const QPoint centre = box->rect().center();
    QTest::mouseClick(box, Qt::RightButton, Qt::NoModifier, centre);
    QContextMenuEvent request(QContextMenuEvent::Mouse, centre, box->mapToGlobal(centre));
    QApplication::sendEvent(box, &request);
    return OpenMenu();
}

QAction* SubmenuItem(QMenu* menu, const QString& caption) {
    for (QAction* action : menu->actions()) {
        if (action->menu() != nullptr && action->text() == caption) {
            return action;
        }
    }
    return nullptr;
}

void CloseMenus() {
    while (QWidget* menu = QApplication::activePopupWidget()) {
        menu->close();
    }
}

}  // namespace

class RepairMenuTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { CloseMenus(); }

    // The box's own items stay, and the readings follow them, the best first.
    void offersTheBestReadingsBelowTheBoxsOwnItems() {
        TestWindow w;
        TypeCharacters(w.symbolBox(), kGarbled);
        QMenu* menu = RightClick(w.symbolBox());
        QVERIFY(menu != nullptr);
        // The box's own items (Undo, Cut, Copy, Paste...) come first.
        QVERIFY(MenuCaptions(menu).size() > 3);
        QCOMPARE(MenuCaptions(menu).back(), kRepair);
        QMenu* readings = OpenSubmenu(menu, kRepair);
        QVERIFY(readings != nullptr);
        QStringList captions = MenuCaptions(readings);
        QVERIFY(!captions.isEmpty());
        QVERIFY(captions.size() <= 3);
        QCOMPARE(captions.front(), kBest);
        QCOMPARE(captions.removeDuplicates(), 0);
    }

    // Chosen with the mouse: the reading is the box's text, the box the source, white, and
    // nothing is converted until Enter, as after typing.
    void aChosenReadingIsTypedIntoTheBox() {
        TestWindow w;
        TypeCharacters(w.symbolBox(), kGarbled);
        QMenu* readings = OpenSubmenu(RightClick(w.symbolBox()), kRepair);
        QVERIFY(readings != nullptr);
        QVERIFY(ChooseMenuItem(readings, kBest));
        QCOMPARE(OpenMenu(), nullptr);
        QCOMPARE(w.symbolBox()->text(), kRepaired);
        QCOMPARE(Shade(w.symbolBox()), QStringLiteral("white"));
        QCOMPARE(w.codeBox()->text(), QString());
        PressEnter(w.symbolBox());
        QVERIFY(w.codeBox()->text().startsWith(QStringLiteral("Chr(")));
    }

    void undoTakesTheReadingBack() {
        TestWindow w;
        TypeCharacters(w.symbolBox(), kGarbled);
        QVERIFY(ChooseMenuItem(OpenSubmenu(RightClick(w.symbolBox()), kRepair), kBest));
        QCOMPARE(w.symbolBox()->text(), kRepaired);
        PressKey(w.symbolBox(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.symbolBox()->text(), kGarbled);
        PressKey(w.symbolBox(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.symbolBox()->text(), kRepaired);
    }

    // The menu key, which the platform turns into a context menu request, or Shift+F10; then
    // the arrows and Return.
    void theKeyboardChoosesAReadingToo() {
        TestWindow w;
        TypeCharacters(w.symbolBox(), kGarbled);
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QApplication::sendEvent(w.symbolBox(), &menuKey);
        QVERIFY(OpenMenu() != nullptr);
        QVERIFY(OpenMenu()->geometry().intersects(
            QRect(w.symbolBox()->mapToGlobal(QPoint()), w.symbolBox()->size())
                .adjusted(-5, -5, 5, 5)));
        OpenMenu()->close();
        QTest::keyClick(w.symbolBox(), Qt::Key_F10, Qt::ShiftModifier);
        for (const QString& item : {kRepair, kBest}) {
            QMenu* menu = OpenMenu();
            QVERIFY(menu != nullptr);
            QVERIFY(EnterMenuItemByKeys(menu, item));
        }
        QCOMPARE(OpenMenu(), nullptr);
        QCOMPARE(w.symbolBox()->text(), kRepaired);
    }

    // A text that reads best as it is, or an empty box, is offered nothing.
    void nothingIsOfferedForATextThatReadsBestAsItIs() {
        for (const QString& text : {kRepaired, QStringLiteral("Hello"), QString()}) {
            TestWindow w;
            TypeCharacters(w.symbolBox(), text);
            QMenu* menu = RightClick(w.symbolBox());
            QVERIFY(menu != nullptr);
            QAction* repair = SubmenuItem(menu, kRepair);
            QVERIFY(repair != nullptr);
            QVERIFY(!repair->isEnabled());
            QVERIFY(repair->menu()->actions().isEmpty());
            CloseMenus();
            QCOMPARE(w.symbolBox()->text(), text);
        }
    }
};

QTEST_MAIN(RepairMenuTest)
#include "repair_menu_test.moc"
