// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/code_list.h"

#include "window/readable_text.h"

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

}  // namespace glyphora
