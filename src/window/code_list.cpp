// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/code_list.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QToolTip>

#include "window/list_menu.h"
#include "window/qt_text.h"
#include "window/readable_text.h"
#include "window/row_texts.h"

namespace glyphora {

CodeList::CodeList(QWidget* parent) : QListWidget(parent) {
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setBackgroundRole(QPalette::Button);
    // The rows stand on the button face, not on the ground of boxes.
    new ReadableText(*this, BoxColor(QPalette::Button));
}

void CodeList::ShowCodes(const CharTable& table, const CodePage& page) {
    table_ = &table;
    page_ = &page;
    QStringList captions;
    captions.reserve(static_cast<qsizetype>(table.size()));
    for (std::size_t code = 0; code < table.size(); ++code) {
        captions.append(ToQString(ListCaption(table, static_cast<Code>(code))));
    }
    addItems(captions);
}

int CodeList::ListIndex() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.front());
}

void CodeList::SetListIndex(int row) {
    if (row < 0) {
        clearSelection();
    }
    setCurrentRow(row);
}

void CodeList::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    setGridSize(QSize(viewport()->width() / kColumns, sizeHintForRow(0)));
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
    // The mouse asks on the viewport, at the row under it; the keyboard asks on the list, for
    // the selected row.
    if (event->reason() != QContextMenuEvent::Keyboard) {
        OpenMenu(indexAt(event->pos()).row(), event->pos());
    } else if (const int row = ListIndex(); row >= 0) {
        OpenMenu(row, visualItemRect(item(row)).center());
    }
}

void CodeList::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        if (const int row = ListIndex(); row >= 0) {
            QApplication::clipboard()->setText(CharacterText(*page_, static_cast<Code>(row)));
        }
        return;
    }
    QListWidget::keyPressEvent(event);
}

bool CodeList::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QListWidget::viewportEvent(event);
    }
    ShowToolTip(static_cast<QHelpEvent&>(*event));
    return true;
}

void CodeList::OpenMenu(int row, QPoint viewportPos) {
    // Outside the rows there is nothing to copy.
    if (row < 0) {
        return;
    }
    if (menu_ == nullptr) {
        menu_ = new ListMenu(this);
    }
    menu_->Open(*table_, *page_, static_cast<Code>(row), viewport()->mapToGlobal(viewportPos));
}

// As the list would for rows with tooltips of their own: the tip stays while the pointer is
// on the row, and outside the rows none shows.
void CodeList::ShowToolTip(QHelpEvent& request) {
    const QModelIndex index = indexAt(request.pos());
    const QString tip =
        index.isValid() ? RowToolTip(*page_, static_cast<Code>(index.row())) : QString();
    QToolTip::showText(request.globalPos(), tip, viewport(), visualRect(index));
    request.setAccepted(!tip.isEmpty());
}

}  // namespace glyphora
