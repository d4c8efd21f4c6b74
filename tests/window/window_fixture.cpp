#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QStyleOptionButton>
#include <QTest>

#include "window/qt_text.h"

namespace glyphora::test {

TestWindow::TestWindow(const char* codePage, char16_t decimalSeparator)
    : page_(CodePage::Load(codePage).value()),
      table_(BuildCharTable(page_)),
      frm_(std::make_unique<Frm1>(table_, page_, decimalSeparator)) {
    frm_->show();
}

QString Shade(const ColorBox* box) {
    const BoxColor state = box->BackColor();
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

void Type(QWidget* widget, const QString& text) {
    QTest::keyClicks(widget, text);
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

void ClickCheckBox(QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator =
        box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

namespace {

QPoint RowCentre(CodeList* list, int row) {
    QListWidgetItem* item = list->item(row);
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

void Paste(QLineEdit* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void EraseAll(QLineEdit* box) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
}

void TypeOver(QLineEdit* box, const QString& text) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

QString ShownDescription(const CharTable& table, Code code) {
    return ToQString(DescriptionText(table, code))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace glyphora::test
