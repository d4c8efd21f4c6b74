// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/row_tooltip.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>

#include "window/code_list.h"
#include "window/row_texts.h"

namespace glyphora {
namespace {

// `value` in `base`, upper-case digits, padded with zeros to `digits`.
QString Digits(unsigned value, int base, int digits) {
    return QString::number(value, base).toUpper().rightJustified(digits, u'0');
}

// Answers the viewport's tooltip requests as the list would for rows with tooltips of
// their own: the tip stays while the pointer is on the row, and outside the rows none shows.
class RowToolTips : public QObject {
  public:
    RowToolTips(CodeList& list, const CodePage& page) : QObject(&list), list_(list), page_(page) {
        list_.viewport()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != list_.viewport() || event->type() != QEvent::ToolTip) {
            return QObject::eventFilter(watched, event);
        }
        const auto& request = static_cast<const QHelpEvent&>(*event);
        const QModelIndex index = list_.indexAt(request.pos());
        const QString tip =
            index.isValid() ? RowToolTip(page_, static_cast<Code>(index.row())) : QString();
        QToolTip::showText(request.globalPos(), tip, list_.viewport(), list_.visualRect(index));
        event->setAccepted(!tip.isEmpty());
        return true;
    }

  private:
    CodeList& list_;
    const CodePage& page_;
};

}  // namespace

QString RowToolTip(const CodePage& page, Code code) {
    return QCoreApplication::translate("RowToolTip", "Code %1 · 0x%2 · 0o%3 · U+%4")
        .arg(CodeText(code), Digits(code, 16, 2), Digits(code, 8, 3),
             Digits(page.Chr(code), 16, 4));
}

void ShowRowToolTips(CodeList& list, const CodePage& page) {
    new RowToolTips(list, page);
}

}  // namespace glyphora
