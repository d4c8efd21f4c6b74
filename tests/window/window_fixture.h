// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <utility>

#include "chartable/char_table.h"
#include "codepage/code_page.h"
#include "window/code_list.h"
#include "window/conversion_box.h"
#include "window/converter_window.h"

class QMenu;

namespace glyphora::test {

// A shown window on a code page of the test's choice, with its controls found by name as
// a user finds them by sight.
class TestWindow {
  public:
    explicit TestWindow(const char* codePage = "windows-1252", char16_t decimalSeparator = u'.');

    ConverterWindow& window() { return *window_; }
    const ConverterWindow& window() const { return *window_; }
    const CodePage& page() const { return page_; }
    const CharTable& table() const { return table_; }
    char16_t decimalSeparator() const { return decimalSeparator_; }

    ConversionBox* symbolBox() const { return Find<ConversionBox>("txtS"); }
    ConversionBox* codeBox() const { return Find<ConversionBox>("txtN"); }
    QPushButton* convertButton() const { return Find<QPushButton>("K01"); }
    QCheckBox* prefixCheck() const { return Find<QCheckBox>("Chk1"); }
    QCheckBox* descriptionCheck() const { return Find<QCheckBox>("Chk2"); }
    QLabel* versionLabel() const { return Find<QLabel>("Ver01"); }
    CodeList* codeList() const { return Find<CodeList>("L1"); }
    QLabel* descriptionLabel() const { return Find<QLabel>("Descrc"); }
    QPlainTextEdit* descriptionBox() const { return Find<QPlainTextEdit>("Descr"); }

    template <typename T>
    T* Find(const char* name) const {
        return window_->findChild<T*>(QString::fromUtf8(name));
    }

    // The outer height in pixels, title bar and border included.
    int OuterHeight() const { return window_->frameGeometry().height(); }

  private:
    CodePage page_;
    CharTable table_;
    char16_t decimalSeparator_;
    std::unique_ptr<ConverterWindow> window_;
};

// What a box shows: "white", "green" or "neutral" when its colour state and its painted
// background agree, else both of them.
QString Shade(const ConversionBox* box);

// User actions, all sent as events to the real widgets.
void Type(QWidget* widget, const QString& text);
// Types `text` one key per character, as a keyboard layout or an input method delivers
// characters of any script: unlike `Type`, which QTest limits to Latin-1, a Cyrillic letter
// or an emoji (a surrogate pair) arrives whole. A control character arrives as a key that
// the box does not insert.
void TypeCharacters(QWidget* widget, const QString& text);
void PressEnter(QWidget* widget);
void PressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void ClickInto(QWidget* widget);
// Clicks the box of a check box, ticking or clearing it.
void ClickCheckBox(QCheckBox* box);
// Scrolls `row` into view, as the user would, and clicks or double-clicks it.
void ClickRow(CodeList* list, int row);
void DoubleClickRow(CodeList* list, int row);
// Pastes `text` through the clipboard at the caret.
void Paste(QLineEdit* box, const QString& text);
// Selects the whole text of a box and deletes it.
void EraseAll(QLineEdit* box);
// Replaces the whole text of a box by typing over it.
void TypeOver(QLineEdit* box, const QString& text);

// The text the description panel shows for `code`.
QString ShownDescription(const CharTable& table, Code code);

// What the user sees of the window's state: both box texts and colours, the selected row
// and the panel's text, one entry each.
QStringList VisibleState(const TestWindow& window);

// Right-clicks `row`: the press and release as the mouse gives them to the list, then the
// context menu request the window system sends; returns the menu that opens, or nullptr.
QMenu* RightClickRow(CodeList* list, int row);
// Clicks the item of `menu` whose caption, without its key hint, is `caption`; false when
// there is none.
bool ChooseMenuItem(QMenu* menu, const QString& caption);
// The captions of the items of `menu`, without their key hints.
QStringList MenuCaptions(const QMenu* menu);
// Clicks the item of `menu` that opens the submenu `caption` and returns the submenu once it
// shows, or nullptr.
QMenu* OpenSubmenu(QMenu* menu, const QString& caption);
// The popup menu that is open on top, or nullptr.
QMenu* OpenMenu();
// Moves the highlight of `menu` down to the item `caption` with the arrow key and enters it,
// with the right arrow for a submenu and Return for an item; false when there is none.
bool EnterMenuItemByKeys(QMenu* menu, const QString& caption);

// Rests the mouse on `widget` at `pos` and returns the tooltip that shows, or nothing.
QString ToolTipAt(QWidget* widget, QPoint pos);
// The tooltip of `row`, scrolled into view.
QString RowToolTipShown(CodeList* list, int row);

// The interface a screen reader finds for the control `name` among the window's children.
QAccessibleInterface* AccessibleControl(ConverterWindow& converter, const QString& name);

// What the user sees of `control`: its part of the window's picture, which for a control
// that paints no background of its own shows the window behind it.
QImage Picture(const QWidget* control);

// What `area` of a picture shows: its most common colour, the ground, and the pixel that
// stands out most from it, the darkest or brightest pixel of a text, with its contrast.
struct Drawn {
    QColor ground;
    double contrast = 1;
    QColor text;
};
Drawn Measure(const QImage& picture, QRect area);

// The application's palette with `colors` in place of its own.
QPalette WithColors(std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colors);
// Light text on dark grounds throughout.
QPalette DarkPalette();

// The caption of a label, check box or push button, and the room its style gives it.
QString Caption(const QWidget* control);
QRect CaptionRoom(const QWidget* control);

}  // namespace glyphora::test
