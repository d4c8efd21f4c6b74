// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/list_menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <array>

#include "window/code_page_menu.h"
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

}  // namespace

ListMenu::ListMenu(QWidget* list) : QMenu(list), codePages_(new CodePageMenu(this)) {
    for (const CopyItem& item : kCopyItems) {
        QAction* copy = addAction(QCoreApplication::translate("ListActions", item.caption));
        connect(copy, &QAction::triggered, this, [this, text = item.text] {
            QApplication::clipboard()->setText(text(*table_, *page_, row_));
        });
        copies_.append(copy);
    }
    // Ctrl+C in the list copies a character too, so the menu shows the key beside the first
    // item; only as a hint, as the key copies the selected row, not the menu's.
    QAction* copyCharacter = copies_.front();
    copyCharacter->setText(copyCharacter->text() + u'\t' +
                           QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText));
    addSeparator();
    addMenu(codePages_);
    connect(codePages_, &CodePageMenu::chosen, this, &ListMenu::codePageChosen);
}

void ListMenu::openFor(const CharTable& table, const CodePage& page, std::optional<Code> row,
                       QPoint globalPos) {
    table_ = &table;
    page_ = &page;
    row_ = row.value_or(0);
    for (QAction* copy : copies_) {
        copy->setEnabled(row.has_value());
    }
    // A code without a character has none to copy.
    copies_.front()->setEnabled(row.has_value() && page.Defined(*row));
    codePages_->setCurrent(QString::fromStdString(page.Name()));
    popup(globalPos);
}

}  // namespace glyphora
