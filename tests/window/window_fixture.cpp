// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <map>

#include "toolkit/no_character.h"
#include "toolkit/qt_text.h"
#include "window/readable_colors.h"

namespace glyphora::test {

// Members are initialised in the order the class declares them, whatever the order of this list,
// so page_ must be declared before table_, which is built from it, and window_ after both.
TestWindow::TestWindow(const char* codePage, char16_t decimalSeparator)
    : page_(CodePage::Load(codePage).value()),
      table_(BuildShownCharTable(page_)),
      decimalSeparator_(decimalSeparator),
      window_(std::make_unique<ConverterWindow>(table_, page_, decimalSeparator)) {
    window_->show();
}

// Names a shade when the state the box keeps and the Base colour in its palette agree on it. A box
// that changed one without the other matches no name, and the text returned instead holds both
// colours, so a failed comparison shows which one was left behind.
QString Shade(const ConversionBox* box) {
    const BoxColor state = box->backColor();
    const QColor painted = box->palette().color(QPalette::Base);
    const QPalette& theme = box->palette();
    const auto agrees = [&](BoxColor color) {
        return state == color && painted == color.In(theme, QPalette::Active);
    };
    if (agrees(SourceColor)) {
        return QStringLiteral("white");
    }
    if (agrees(TargetColor)) {
        return QStringLiteral("green");
    }
    if (agrees(BoxColor(QPalette::Button))) {
        return QStringLiteral("neutral");
    }
    return QStringLiteral("state %1, painted %2")
        .arg(state.In(theme, QPalette::Active).name(), painted.name());
}

// QTest::keyClicks reduces each character to Latin-1; text beyond that goes through
// TypeCharacters.
void Type(QWidget* widget, const QString& text) {
    QTest::keyClicks(widget, text);
}

namespace {

// The key that types `character`: its own for printable ASCII, as a keyboard has one.
Qt::Key KeyOf(const QString& character) {
    // `character` must not be empty; TypeCharacters passes one UTF-16 unit or a surrogate pair.
    const char16_t unit = character.front().unicode();
    if (character.size() == 1 && unit >= u' ' && unit <= u'~') {
        // Qt's key codes for printable ASCII are those of the upper-case characters: 'a' (0x61)
        // and 'A' both give Key_A (0x41).
        return static_cast<Qt::Key>(QChar(unit).toUpper().unicode());
    }
    return Qt::Key_unknown;
}

}  // namespace

// Sends one key event per character rather than per UTF-16 unit, so a surrogate pair arrives
// whole. For a letter followed by an emoji, three units in all, `pos` goes 0, 1, 3 and two clicks
// are sent. A surrogate without its partner goes alone.
void TypeCharacters(QWidget* widget, const QString& text) {
    for (qsizetype pos = 0; pos < text.size();) {
        const bool pair =
            text[pos].isHighSurrogate() && pos + 1 < text.size() && text[pos + 1].isLowSurrogate();
        const QString character = text.mid(pos, pair ? 2 : 1);
        // The text of the event tells 'A' from 'a', as the key is the same and no Shift is sent.
        QTest::sendKeyEvent(QTest::Click, widget, KeyOf(character), character, Qt::NoModifier);
        pos += character.size();
    }
}

void PressEnter(QWidget* widget) {
    QTest::keyClick(widget, Qt::Key_Return);
}

void PressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(widget, key, modifiers);
}

void ClickInto(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Aims at the indicator, since a layout may stretch the box so far that its middle lies beyond the
// caption, where a click does not toggle it.
void ClickCheckBox(QCheckBox* box) {
    QStyleOptionButton option;
    // Gives the style the box's size and layout direction, on which the place of the indicator
    // depends.
    option.initFrom(box);
    const QRect indicator =
        box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

namespace {

QPoint RowCentre(CodeList* list, int row) {
    QListWidgetItem* item = list->item(row);
    // Scrolling comes first: the item's rectangle is in viewport coordinates and moves with the
    // scroll position. Callers must therefore send their events to the viewport, not to the list.
    list->scrollToItem(item);
    return list->visualItemRect(item).center();
}

}  // namespace

void ClickRow(CodeList* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(list, row));
}

void DoubleClickRow(CodeList* list, int row) {
    const QPoint centre = RowCentre(list, row);
    // A double click as the window system delivers it: press, release, double click, release.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

// Leaves `text` on the clipboard, which matters to a test that checks the clipboard afterwards. It
// goes in at the cursor or over the selection, so EraseAll comes first where the box must hold
// nothing else.
void Paste(QLineEdit* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void EraseAll(QLineEdit* box) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
}

// The first character typed replaces the selection. With an empty `text` nothing is typed, and the
// old contents stay, selected.
void TypeOver(QLineEdit* box, const QString& text) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

// The description box gives its lines back separated by \n alone, so \r\n is reduced to that
// before the two are compared.
QString ShownDescription(const CharTable& table, Code code) {
    return ToQString(DescriptionText(table, code))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Made to be taken before and after an action and compared. The scroll position is not part of it,
// so helpers that scroll to a row do not disturb the comparison.
QStringList VisibleState(const TestWindow& window) {
    return {window.symbolBox()->text(),
            window.codeBox()->text(),
            Shade(window.symbolBox()),
            Shade(window.codeBox()),
            QString::number(window.codeList()->selectedRow()),
            window.descriptionBox()->toPlainText()};
}

QMenu* RightClickRow(CodeList* list, int row) {
    const QPoint centre = RowCentre(list, row);
    QWidget* viewport = list->viewport();
    QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier, centre);
    // The simulated click does not bring up the menu by itself; the window system's request is a
    // separate event and has to be sent too.
    QContextMenuEvent request(QContextMenuEvent::Mouse, centre, viewport->mapToGlobal(centre));
    QApplication::sendEvent(viewport, &request);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

namespace {

// An action's text may carry its shortcut after a tab: "Undo\tCtrl+Z" gives "Undo". Text without a
// tab comes back whole, and an ampersand that marks a mnemonic stays.
QString WithoutKeyHint(const QString& text) {
    return text.section(u'\t', 0, 0);
}

// Clicks the item of `action` as a user does: once the menu shows, the pointer slides along
// the item to its middle, the item lights up, and the button goes down and up there. Qt
// takes the first few moves after a menu opens for the jitter of the click that opened it.
// The events come through the menu's window, as the window system's do: Qt 6.8 handles its
// popups there, and closes the first menu it shows on a press sent to the menu widget alone.
bool ClickMenuItem(QMenu* menu, QAction* action) {
    // The menu's window handle and the places of its items are used below, so the menu must be on
    // the screen first.
    if (!QTest::qWaitForWindowExposed(menu)) {
        return false;
    }
    const QRect item = menu->actionGeometry(action);
    const QPoint centre = item.center();
    QWindow* window = menu->windowHandle();
    constexpr int kMoves = 10;
    for (int move = 0; move <= kMoves; ++move) {
        // Multiplying before dividing makes the last move land exactly on the middle: over 47
        // pixels the steps are 0, 4, 9, 14 and so on to 47.
        QTest::mouseMove(window,
                         {item.left() + (centre.x() - item.left()) * move / kMoves, centre.y()});
    }
    // The click waits until the menu has taken up the hover, as it acts on the item that is
    // active.
    if (!QTest::qWaitFor([&] { return menu->activeAction() == action; })) {
        return false;
    }
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
    return true;
}

}  // namespace

// True means that the item was found and clicked, not that its action did anything.
bool ChooseMenuItem(QMenu* menu, const QString& caption) {
    for (QAction* action : menu->actions()) {
        if (WithoutKeyHint(action->text()) == caption) {
            return ClickMenuItem(menu, action);
        }
    }
    return false;
}

// Separators and disabled items have their entries too, so the size counts more than the items
// that can be chosen.
QStringList MenuCaptions(const QMenu* menu) {
    QStringList captions;
    for (const QAction* action : menu->actions()) {
        captions.append(WithoutKeyHint(action->text()));
    }
    return captions;
}

// Returns nullptr when no item with a submenu has the caption, when the click could not be made,
// or when the submenu did not show in time.
QMenu* OpenSubmenu(QMenu* menu, const QString& caption) {
    for (QAction* action : menu->actions()) {
        if (action->menu() != nullptr && WithoutKeyHint(action->text()) == caption) {
            // The menu opens its submenu after a short delay of the style's.
            return ClickMenuItem(menu, action) &&
                           QTest::qWaitFor([&] { return action->menu()->isVisible(); })
                       ? action->menu()
                       : nullptr;
        }
    }
    return nullptr;
}

// With a submenu open this is the submenu, the popup opened last, so calling it again after each
// choice walks down the levels.
QMenu* OpenMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

bool EnterMenuItemByKeys(QMenu* menu, const QString& caption) {
    // Each press of the arrow moves on by one item, past separators and disabled items, and
    // from the last to the first; one round is enough.
    for (qsizetype press = 0; press <= menu->actions().size(); ++press) {
        QTest::keyClick(menu, Qt::Key_Down);
        const QAction* active = menu->activeAction();
        if (active != nullptr && WithoutKeyHint(active->text()) == caption) {
            // Right opens a submenu, while Return triggers a plain item. The submenu is not waited
            // for here; the caller fetches it with OpenMenu.
            QTest::keyClick(menu, active->menu() != nullptr ? Qt::Key_Right : Qt::Key_Return);
            return true;
        }
    }
    return false;
}

// Sends the tooltip event directly, so no pointer has to rest over the widget for the usual delay.
// An empty string means that no tooltip is showing.
QString ToolTipAt(QWidget* widget, QPoint pos) {
    QToolTip::hideText();
    QHelpEvent rest(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &rest);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QString RowToolTipShown(CodeList* list, int row) {
    return ToolTipAt(list->viewport(), RowCentre(list, row));
}

// Searches the window's direct children alone, by object name. The interface belongs to Qt and
// must not be deleted.
QAccessibleInterface* AccessibleControl(ConverterWindow& converter, const QString& name) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&converter);
    for (int index = 0; index < window->childCount(); ++index) {
        QAccessibleInterface* child = window->child(index);
        if (child->object()->objectName() == name) {
            return child;
        }
    }
    return nullptr;
}

QImage Picture(const QWidget* control) {
    QWidget* window = control->window();
    const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
    // The window is grabbed, not the control, so that what the window paints behind a control
    // without a ground of its own is in the picture.
    return window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
}

// Takes the most frequent colour as the ground and the one that contrasts most with it as the
// text, so the blended pixels at the edges of letters are passed over. Of 100 pixels, 80 white, 15
// grey and 5 black, the ground is white, the text black and the contrast 21. `area` must lie
// inside the picture and hold at least one pixel.
Drawn Measure(const QImage& picture, QRect area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[picture.pixel(x, y)];
        }
    }
    const auto common = std::max_element(counts.begin(), counts.end(),
                                         [](auto a, auto b) { return a.second < b.second; });
    const QColor ground = QColor::fromRgb(common->first);
    // An area of a single colour keeps these values: contrast 1, with the text the same as the
    // ground.
    Drawn drawn{ground, 1, ground};
    for (const auto& [pixel, count] : counts) {
        const double contrast = ContrastRatio(QColor::fromRgb(pixel), ground);
        if (contrast > drawn.contrast) {
            drawn.contrast = contrast;
            drawn.text = QColor::fromRgb(pixel);
        }
    }
    return drawn;
}

// `control` must be a label or a button of some kind, as the second cast is used unchecked.
QString Caption(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    return qobject_cast<const QAbstractButton*>(control)->text();
}

// The room left for the caption: beside the indicator in a check box, inside the frame in a push
// button, and the contents rectangle for anything else.
QRect CaptionRoom(const QWidget* control) {
    QStyleOptionButton option;
    option.initFrom(control);
    if (qobject_cast<const QCheckBox*>(control) != nullptr) {
        return control->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, control);
    }
    if (qobject_cast<const QPushButton*>(control) != nullptr) {
        return control->style()->subElementRect(QStyle::SE_PushButtonContents, &option, control);
    }
    return control->contentsRect();
}

QPalette WithColors(std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colors) {
    QPalette palette = QApplication::palette();
    for (const auto& [role, color] : colors) {
        // Without a colour group, setColor sets the role for active, inactive and disabled widgets
        // alike.
        palette.setColor(role, color);
    }
    return palette;
}

// Roles not listed keep the colours of the application's current palette.
QPalette DarkPalette() {
    return WithColors({{QPalette::Window, QColor(53, 53, 53)},
                       {QPalette::WindowText, Qt::white},
                       {QPalette::Base, QColor(42, 42, 42)},
                       {QPalette::Text, Qt::white},
                       {QPalette::Button, QColor(53, 53, 53)},
                       {QPalette::ButtonText, Qt::white},
                       {QPalette::Highlight, QColor(42, 130, 218)},
                       {QPalette::HighlightedText, Qt::white}});
}

}  // namespace glyphora::test
