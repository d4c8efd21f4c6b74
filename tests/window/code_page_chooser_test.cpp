// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Choosing the code page in the window, from the list's context menu, with the mouse and with
// the keyboard: the window becomes what it would be had it started in that page, and keeps
// everything the user put into it.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <map>
#include <variant>

#include "codepage/code_page_catalog.h"
#include "toolkit/no_character.h"
#include "toolkit/qt_text.h"
#include "window_fixture.h"

using namespace glyphora;
using namespace glyphora::test;

namespace {

void CloseMenus() {
    while (QWidget* menu = QApplication::activePopupWidget()) {
        menu->close();
    }
}

CodePage Page(const char* name) {
    return std::get<CodePage>(OpenCodePage(name));
}

// The chooser, opened from the context menu of `row` with the mouse.
QMenu* ChooserByMouse(CodeList* list, int row) {
    QMenu* menu = RightClickRow(list, row);
    return menu != nullptr ? OpenSubmenu(menu, QStringLiteral("Code page")) : nullptr;
}

// Chooses `page` in its `family` with the mouse, from the menu of `row`.
bool ChooseByMouse(CodeList* list, int row, const QString& family, const QString& page) {
    QMenu* chooser = ChooserByMouse(list, row);
    QMenu* pages = chooser != nullptr ? OpenSubmenu(chooser, family) : nullptr;
    return pages != nullptr && ChooseMenuItem(pages, page) && OpenMenu() == nullptr;
}

// Chooses `page` in its `family` with the keyboard alone: Shift+F10 on the list, then the
// arrow keys and Return.
bool ChooseByKeys(CodeList* list, const QString& family, const QString& page) {
    QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
    for (const QString& item : {QStringLiteral("Code page"), family, page}) {
        QMenu* menu = OpenMenu();
        if (menu == nullptr || !EnterMenuItemByKeys(menu, item)) {
            return false;
        }
    }
    return OpenMenu() == nullptr;
}

// The pages of the chooser by family, and the one checked.
struct Offered {
    std::map<QString, QStringList> families;
    QStringList checked;
};

Offered OfferedPages(QMenu* chooser) {
    Offered offered;
    for (const QAction* family : chooser->actions()) {
        for (const QAction* page : family->menu()->actions()) {
            offered.families[family->text()].append(page->text());
            if (page->isChecked()) {
                offered.checked.append(page->text());
            }
        }
    }
    return offered;
}

// What the user put into the window and must find again after a switch.
QStringList Kept(const TestWindow& w) {
    const QStringList state = VisibleState(w);
    return state.mid(0, state.size() - 1) +
           QStringList{w.window().windowTitle(), QString::number(w.prefixCheck()->isChecked()),
                       QString::number(w.descriptionCheck()->isChecked()),
                       QString::number(w.window().x()) + u',' + QString::number(w.window().y()),
                       QString::number(w.OuterHeight())};
}

// The list, its panel, its tooltips, its copies and the names of the page, as a window
// started in `page` shows them.
void ShowsThePage(TestWindow& w, const char* name) {
    const CodePage page = Page(name);
    const CharTable table = BuildShownCharTable(page);
    for (int code = 0; code < 256; ++code) {
        QCOMPARE(w.codeList()->item(code)->text(),
                 ToQString(ListCaption(table, static_cast<Code>(code))));
    }
    const int row = w.codeList()->selectedRow();
    if (w.descriptionCheck()->isChecked() && row >= 0) {
        QCOMPARE(w.descriptionBox()->toPlainText(),
                 ShownDescription(table, static_cast<Code>(row)));
    }
    const QString pageLine = QStringLiteral("Code page: ") + QString::fromUtf8(name);
    QVERIFY(RowToolTipShown(w.codeList(), 200).endsWith(u'\n' + pageLine));
    QToolTip::hideText();
    QCOMPARE(w.versionLabel()->toolTip(), pageLine);
    QVERIFY(AccessibleControl(w.window(), QStringLiteral("L1"))
                ->text(QAccessible::Description)
                .contains(QStringLiteral(" in %1.").arg(QString::fromUtf8(name))));

    const QString clipboard = QApplication::clipboard()->text();
    QVERIFY(ChooseMenuItem(RightClickRow(w.codeList(), 200), QStringLiteral("Copy character")));
    QCOMPARE(QApplication::clipboard()->text(), QString(QChar(page.Chr(200))));
    QVERIFY(ChooseMenuItem(RightClickRow(w.codeList(), 200), QStringLiteral("Copy description")));
    QCOMPARE(QApplication::clipboard()->text(), ShownDescription(table, 200));
    QApplication::clipboard()->setText(clipboard);
    // The selection was not touched by the right button.
    QCOMPARE(w.codeList()->selectedRow(), row);

    QMenu* chooser = ChooserByMouse(w.codeList(), 0);
    QVERIFY(chooser != nullptr);
    QCOMPARE(OfferedPages(chooser).checked, QStringList{QString::fromUtf8(name)});
    CloseMenus();
}

}  // namespace

class CodePageChooserTest : public QObject {
    Q_OBJECT

  private slots:
    // A menu left open by a check that failed would be the next function's menu.
    void cleanup() {
        CloseMenus();
        QToolTip::hideText();
    }

    void offersEveryAcceptedPageOnceInItsFamily();
    void mouseSwitchesAndTheWindowKeepsItsState();
    void keyboardSwitchesWithoutASelectedRow();
    void writesPictureOfTheChooser();
};

void CodePageChooserTest::offersEveryAcceptedPageOnceInItsFamily() {
    TestWindow w;
    QMenu* chooser = ChooserByMouse(w.codeList(), 65);
    QVERIFY(chooser != nullptr);
    QCOMPARE(MenuCaptions(chooser),
             (QStringList{"Windows", "ISO 8859", "DOS and IBM PC", "KOI8 and other Cyrillic", "Mac",
                          "IBM AIX", "Other"}));

    const Offered offered = OfferedPages(chooser);
    QStringList all;
    for (const auto& [family, pages] : offered.families) {
        all += pages;
    }
    QStringList accepted;
    for (const std::string& name : AcceptedCodePages()) {
        accepted.append(QString::fromStdString(name));
    }
    // Each page once, in the order of --list-code-pages within its family.
    QCOMPARE(all.size(), accepted.size());
    for (const auto& [family, pages] : offered.families) {
        QStringList inOrder = accepted;
        inOrder.removeIf([&](const QString& name) { return !pages.contains(name); });
        QCOMPARE(pages, inOrder);
    }
    QCOMPARE(offered.checked, QStringList{"windows-1252"});
    // A screen reader reads the pages as items of a menu, the page in use checked.
    QAccessibleInterface* windows =
        QAccessible::queryAccessibleInterface(chooser->actions().front()->menu());
    QVERIFY(windows != nullptr && windows->childCount() > 0);
    const QAccessibleInterface* first = windows->child(0);
    QCOMPARE(first->role(), QAccessible::MenuItem);
    QCOMPARE(first->text(QAccessible::Name), QStringLiteral("windows-1252"));
    QVERIFY(first->state().checkable);
    QVERIFY(first->state().checked);
    const std::map<QString, QString> known{{"windows-1251", "Windows"},
                                           {"ISO-8859-5", "ISO 8859"},
                                           {"CP437", "DOS and IBM PC"},
                                           {"CP866", "DOS and IBM PC"},
                                           {"KOI8-R", "KOI8 and other Cyrillic"},
                                           {"MAC-CYRILLIC", "Mac"},
                                           {"CP1124", "IBM AIX"},
                                           {"US-ASCII", "Other"}};
    for (const auto& [page, family] : known) {
        QVERIFY2(offered.families.at(family).contains(page), qPrintable(page));
    }
    CloseMenus();
}

void CodePageChooserTest::mouseSwitchesAndTheWindowKeepsItsState() {
    TestWindow w("windows-1251");
    TypeCharacters(w.symbolBox(), QStringLiteral("Ж"));
    PressEnter(w.symbolBox());
    ClickCheckBox(w.descriptionCheck());
    ClickRow(w.codeList(), 198);
    const QStringList before = Kept(w);
    QCOMPARE(before.mid(0, 5), (QStringList{"Ж", "Chr(198)", "white", "green", "198"}));

    QVERIFY(ChooseByMouse(w.codeList(), 10, QStringLiteral("KOI8 and other Cyrillic"),
                          QStringLiteral("KOI8-R")));
    // Nothing was converted: Ж is 246 in KOI8-R, and the code box still says 198.
    QCOMPARE(Kept(w), before);
    QCOMPARE(w.codeList()->item(198)->text(), QStringLiteral("Code 198 = Simb ф"));
    ShowsThePage(w, "KOI8-R");
    if (QTest::currentTestFailed()) {
        return;
    }
    PressEnter(w.symbolBox());
    QCOMPARE(w.codeBox()->text(), QStringLiteral("Chr(246)"));

    // The panel follows the caret in the new page, as with any selection.
    PressKey(w.symbolBox(), Qt::Key_End);
    QCOMPARE(w.codeList()->selectedRow(), 246);
    QCOMPARE(w.descriptionBox()->toPlainText(),
             ShownDescription(BuildShownCharTable(Page("KOI8-R")), 246));
    DoubleClickRow(w.codeList(), 198);
    QCOMPARE(w.symbolBox()->text(), QStringLiteral("ф"));
}

void CodePageChooserTest::keyboardSwitchesWithoutASelectedRow() {
    TestWindow w("windows-1251");
    TypeOver(w.codeBox(), QStringLiteral("134"));
    const QStringList before = Kept(w);
    QCOMPARE(w.codeList()->selectedRow(), -1);

    // With no row selected the menu has nothing to copy, but chooses the page.
    QTest::keyClick(w.codeList(), Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = OpenMenu();
    QVERIFY(menu != nullptr);
    QVERIFY(std::none_of(menu->actions().begin(), menu->actions().end() - 1,
                         [](const QAction* copy) { return copy->isEnabled(); }));
    menu->close();
    // The key the platform turns into a context menu request does the same.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QApplication::sendEvent(w.codeList(), &menuKey);
    QVERIFY(OpenMenu() != nullptr);
    OpenMenu()->close();

    QVERIFY(ChooseByKeys(w.codeList(), QStringLiteral("DOS and IBM PC"), QStringLiteral("CP866")));
    QCOMPARE(Kept(w), before);
    QCOMPARE(w.codeList()->item(134)->text(), QStringLiteral("Code 134 = Simb Ж"));
    ShowsThePage(w, "CP866");
    if (QTest::currentTestFailed()) {
        return;
    }
    PressEnter(w.codeBox());
    QCOMPARE(w.symbolBox()->text(), QStringLiteral("Ж"));
    QCOMPARE(Shade(w.symbolBox()), QStringLiteral("green"));

    // And back: the same code is another character in windows-1251.
    QVERIFY(ChooseByKeys(w.codeList(), QStringLiteral("Windows"), QStringLiteral("windows-1251")));
    ShowsThePage(w, "windows-1251");
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(w.symbolBox()->text(), QStringLiteral("Ж"));
    PressEnter(w.codeBox());
    QCOMPARE(w.symbolBox()->text(), QStringLiteral("†"));
}

// The window in KOI8-R with the chooser open on the Cyrillic pages, the page in use checked,
// and the menus as they lie over the window.
void CodePageChooserTest::writesPictureOfTheChooser() {
    TestWindow w("KOI8-R");
    TypeCharacters(w.symbolBox(), QStringLiteral("Ж"));
    PressEnter(w.symbolBox());
    ClickRow(w.codeList(), 246);
    // At the screen's left edge, the menus open to the right of each other, as they do on
    // a desktop wider than the small screen of the tests.
    w.window().move(w.window().screen()->availableGeometry().topLeft());
    QMenu* chooser = ChooserByMouse(w.codeList(), 226);
    QVERIFY(chooser != nullptr);
    QMenu* pages = OpenSubmenu(chooser, QStringLiteral("KOI8 and other Cyrillic"));
    QVERIFY(pages != nullptr);
    const QList<QAction*> cyrillic = pages->actions();
    QVERIFY(cyrillic.size() > 1);
    QCOMPARE(cyrillic.front()->text(), QStringLiteral("KOI8-R"));
    QVERIFY(cyrillic.front()->isChecked());
    pages->setActiveAction(cyrillic[1]);

    const QList<QWidget*> layers{&w.window(), chooser->parentWidget(), chooser, pages};
    QRect whole;
    for (const QWidget* layer : layers) {
        whole |= layer->frameGeometry();
    }
    QImage picture(whole.size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (QWidget* layer : layers) {
        painter.drawPixmap(layer->frameGeometry().topLeft() - whole.topLeft(), layer->grab());
    }
    painter.end();
    CloseMenus();
    QVERIFY(picture.save(QDir(QStringLiteral(GLYPHORA_IMAGE_DIR))
                             .filePath(QStringLiteral("glyphora-code-pages.png"))));
}

QTEST_MAIN(CodePageChooserTest)
#include "code_page_chooser_test.moc"
