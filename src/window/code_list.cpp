// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/code_list.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QtMath>
#include <optional>

#include "toolkit/qt_text.h"
#include "window/list_menu.h"
#include "window/readable_text.h"
#include "window/row_texts.h"

namespace glyphora {
namespace {

// The character a key types, as a keyboard layout or an input method delivers it; nothing
// for keys that type no character, such as Enter or Backspace, and for shortcuts.
std::optional<char32_t> TypedCharacter(const QKeyEvent& event) {
    constexpr Qt::KeyboardModifiers kShortcut =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QString text = event.text();
    if (text.isEmpty() || (event.modifiers() & kShortcut) != 0) {
        return std::nullopt;
    }
    const char32_t ch = text.front().isHighSurrogate() && text.size() > 1
                            ? QChar::surrogateToUcs4(text[0], text[1])
                            : text.front().unicode();
    if (QChar::category(ch) == QChar::Other_Control) {
        return std::nullopt;
    }
    return ch;
}

// A row is a line of its text high, as designed, rounded up so that the whole line fits;
// styles that pad the rows of item views (Breeze) would fit fewer to a column, and draw each
// row's ground over its neighbours'.
int RowHeight(const QFont& font) {
    return qCeil(QFontMetricsF(font).height());
}

class RowDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), RowHeight(option.font)};
    }
};

}  // namespace

CodeList::CodeList(QWidget* parent) : QListWidget(parent) {
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setItemDelegate(new RowDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setBackgroundRole(kWindowFace);
    // The rows stand on the button face, not on the ground of boxes.
    new ReadableText(*this, BoxColor(kWindowFace));
}

void CodeList::showCodes(const CharTable& table, const CodePage& page) {
    table_ = &table;
    page_ = &page;
    QStringList captions;
    captions.reserve(static_cast<qsizetype>(table.size()));
    for (std::size_t code = 0; code < table.size(); ++code) {
        captions.append(ToQString(ListCaption(table, static_cast<Code>(code))));
    }
    if (count() == 0) {
        addItems(captions);
        return;
    }
    for (int row = 0; row < count(); ++row) {
        item(row)->setText(captions[row]);
    }
}

int CodeList::selectedRow() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.front());
}

void CodeList::selectRow(int row) {
    if (row < 0) {
        clearSelection();
    }
    setCurrentRow(row);
}

void CodeList::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    fitRows();
}

void CodeList::fitRows() {
    setGridSize(QSize(viewport()->width() / kColumns, RowHeight(font())));
}

// The right button only opens the context menu; the list would select the row under it.
void CodeList::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) {
        QListWidget::mousePressEvent(event);
    }
}

void CodeList::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) {
        QListWidget::mouseReleaseEvent(event);
    }
}

void CodeList::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) {
        QListWidget::mouseDoubleClickEvent(event);
    }
}

void CodeList::contextMenuEvent(QContextMenuEvent* event) {
    // The mouse asks on the viewport, at the row under it; the keyboard asks on the list.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        openKeyboardMenu();
    } else {
        openMenu(indexAt(event->pos()).row(), event->pos());
    }
}

void CodeList::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        // A code without a character has none to copy, and the clipboard keeps what it has.
        if (const int row = selectedRow(); row >= 0 && page_->Defined(static_cast<Code>(row))) {
            QApplication::clipboard()->setText(CharacterText(*page_, static_cast<Code>(row)));
        }
        return;
    }
    // The desktops' other key for the context menu, which Qt leaves to programs.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        openKeyboardMenu();
        return;
    }
    if (const std::optional<char32_t> typed = TypedCharacter(*event)) {
        selectCharacter(*typed);
        return;
    }
    QListWidget::keyPressEvent(event);
}

bool CodeList::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QListWidget::viewportEvent(event);
    }
    showToolTip(static_cast<QHelpEvent&>(*event));
    return true;
}

void CodeList::openMenu(int row, QPoint viewportPos) {
    if (menu_ == nullptr) {
        menu_ = new ListMenu(this);
        connect(menu_, &ListMenu::codePageChosen, this, &CodeList::codePageChosen);
    }
    // Outside the rows there is nothing to copy.
    const std::optional<Code> code =
        row >= 0 ? std::optional(static_cast<Code>(row)) : std::nullopt;
    menu_->openFor(*table_, *page_, code, viewport()->mapToGlobal(viewportPos));
}

void CodeList::openKeyboardMenu() {
    // The menu of the selected row, on the row that has the focus.
    const QListWidgetItem* focused = currentItem();
    openMenu(selectedRow(), focused != nullptr ? visualItemRect(focused).center() : QPoint());
}

void CodeList::selectCharacter(char32_t ch) {
    selectRow(page_->Holds(ch) ? page_->Asc(ch) : -1);
}

// As the list would for rows with tooltips of their own: the tip stays while the pointer is
// on the row, and outside the rows none shows.
void CodeList::showToolTip(QHelpEvent& request) {
    const QModelIndex index = indexAt(request.pos());
    const QString tip =
        index.isValid() ? RowToolTip(*page_, static_cast<Code>(index.row())) : QString();
    QToolTip::showText(request.globalPos(), tip, viewport(), visualRect(index));
    request.setAccepted(!tip.isEmpty());
}

}  // namespace glyphora
