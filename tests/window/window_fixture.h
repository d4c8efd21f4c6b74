#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <memory>

#include "chartable/char_table.h"
#include "codepage/code_page.h"
#include "window/code_list.h"
#include "window/color_box.h"
#include "window/frm1.h"

namespace glyphora::test {

// A shown window on a code page of the test's choice, with its controls found by name as
// a user finds them by sight.
class TestWindow {
  public:
    explicit TestWindow(const char* codePage = "windows-1252", char16_t decimalSeparator = u'.');

    Frm1& frm() { return *frm_; }
    const CodePage& page() const { return page_; }
    const CharTable& table() const { return table_; }

    ColorBox* txtS() const { return Find<ColorBox>("txtS"); }
    ColorBox* txtN() const { return Find<ColorBox>("txtN"); }
    QPushButton* K01() const { return Find<QPushButton>("K01"); }
    QCheckBox* Chk1() const { return Find<QCheckBox>("Chk1"); }
    QCheckBox* Chk2() const { return Find<QCheckBox>("Chk2"); }
    QLabel* Ver01() const { return Find<QLabel>("Ver01"); }
    CodeList* L1() const { return Find<CodeList>("L1"); }
    QLabel* Descrc() const { return Find<QLabel>("Descrc"); }
    QPlainTextEdit* Descr() const { return Find<QPlainTextEdit>("Descr"); }

    template <typename T>
    T* Find(const char* name) const {
        return frm_->findChild<T*>(QString::fromUtf8(name));
    }

    // The outer height in pixels, title bar and border included.
    int OuterHeight() const { return frm_->frameGeometry().height(); }

  private:
    CodePage page_;
    CharTable table_;
    std::unique_ptr<Frm1> frm_;
};

// What a box shows: "white", "green" or "neutral" when its colour state and its painted
// background agree, else both of them.
QString Shade(const ColorBox* box);

// User actions, all sent as events to the real widgets.
void Type(QWidget* widget, const QString& text);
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

}  // namespace glyphora::test
