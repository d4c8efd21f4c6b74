#include "window/row_tooltip.h"

#include "window/code_list.h"
#include "window/row_texts.h"

namespace glyphora {
namespace {

// `value` in `base`, upper-case digits, padded with zeros to `digits`.
QString Digits(unsigned value, int base, int digits) {
    return QString::number(value, base).toUpper().rightJustified(digits, u'0');
}

}  // namespace

QString RowToolTip(const CodePage& page, Code code) {
    return QStringLiteral(u"Code %1 · 0x%2 · 0o%3 · U+%4")
        .arg(CodeText(code), Digits(code, 16, 2), Digits(code, 8, 3),
             Digits(page.Chr(code), 16, 4));
}

void SetRowToolTips(CodeList& list, const CodePage& page) {
    for (int row = 0; row < list.count(); ++row) {
        list.item(row)->setToolTip(RowToolTip(page, static_cast<Code>(row)));
    }
}

}  // namespace glyphora
