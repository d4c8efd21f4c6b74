// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/list_actions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <array>

#include "window/code_list.h"
#include "window/row_texts.h"

namespace glyphora {
namespace {

using RowText = QString (*)(const CharTable&, const CodePage&, Code);

struct CopyItem {
    const char* caption;
    RowText text;
};

constexpr std::array kCopyItems{
    CopyItem{QT_TRANSLATE_NOOP("ListActions", "Copy character"),
             [](const CharTable&, const CodePage& page, Code code) {
                 return CharacterText(page, code);
             }},
    CopyItem{QT_TRANSLATE_NOOP("ListActions", "Copy code"),
             [](const CharTable&, const CodePage&, Code code) { return CodeText(code); }},
    CopyItem{QT_TRANSLATE_NOOP("ListActions", "Copy Chr() term"),
             [](const CharTable&, const CodePage&, Code code) { return ChrTerm(code); }},
    CopyItem{
        QT_TRANSLATE_NOOP("ListActions", "Copy description"),
        [](const CharTable& table, const CodePage&, Code code) { return PanelText(table, code); }},
};

bool IsRightButton(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return static_cast<const QMouseEvent&>(event).button() == Qt::RightButton;
        default:
            return false;
    }
}

bool IsCopy(const QEvent& event) {
    return event.type() == QEvent::KeyPress &&
           static_cast<const QKeyEvent&>(event).matches(QKeySequence::Copy);
}

}  // namespace

ListActions::ListActions(CodeList& list, const CharTable& table, const CodePage& page)
    : QObject(&list), list_(list), table_(table), page_(page), menu_(new QMenu(&list)) {
    for (const CopyItem& item : kCopyItems) {
        QAction* action =
            menu_->addAction(QCoreApplication::translate("ListActions", item.caption));
        connect(action, &QAction::triggered, this, [this, text = item.text] {
            QApplication::clipboard()->setText(text(table_, page_, menuRow_));
        });
    }
    // Ctrl+C in the list copies a character too, so the menu shows the key beside the first
    // item; only as a hint, as the key copies the selected row, not the menu's.
    QAction* copyCharacter = menu_->actions().front();
    copyCharacter->setText(copyCharacter->text() + u'\t' +
                           QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText));

    // The mouse opens the menu on the viewport; the keyboard opens it on the list.
    list_.installEventFilter(this);
    list_.viewport()->installEventFilter(this);
}

bool ListActions::eventFilter(QObject* watched, QEvent* event) {
    // The right button only opens the menu; the list would select the row under it.
    if (watched == list_.viewport() && IsRightButton(*event)) {
        return true;
    }
    if (watched == &list_ && IsCopy(*event)) {
        CopySelectedCharacter();
        return true;
    }
    if (event->type() == QEvent::ContextMenu) {
        const auto& request = static_cast<const QContextMenuEvent&>(*event);
        if (watched == list_.viewport()) {
            ShowMenu(list_.indexAt(request.pos()).row(), request.pos());
            return true;
        }
        if (watched == &list_ && request.reason() == QContextMenuEvent::Keyboard) {
            const int row = list_.ListIndex();
            if (row >= 0) {
                ShowMenu(row, list_.visualItemRect(list_.item(row)).center());
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ListActions::ShowMenu(int row, QPoint viewportPos) {
    // Outside the rows there is nothing to copy.
    if (row < 0) {
        return;
    }
    menuRow_ = static_cast<Code>(row);
    menu_->popup(list_.viewport()->mapToGlobal(viewportPos));
}

void ListActions::CopySelectedCharacter() const {
    if (const int row = list_.ListIndex(); row >= 0) {
        QApplication::clipboard()->setText(CharacterText(page_, static_cast<Code>(row)));
    }
}

}  // namespace glyphora
