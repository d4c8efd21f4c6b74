// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/row_texts.h"

#include <QCoreApplication>

#include "codepage/digits.h"
#include "toolkit/qt_text.h"

namespace glyphora {

// Builds the strings shown for one code of a page: its character, number, Chr term, description
// and tooltip. CodeText supplies the decimal digits that ChrTerm and RowToolTip embed, and
// CodePageText gives the tooltip its last line, so a change to either one shows in the longer
// texts too.
QString CharacterText(const CodePage& page, Code code) {
    return page.Defined(code) ? QString(QChar(page.Chr(code))) : QString();
}

QString CodeText(Code code) {
    return QString::number(code);
}

QString ChrTerm(Code code) {
    return QStringLiteral("Chr(") + CodeText(code) + u')';
}

QString PanelText(const CharTable& table, Code code) {
    return ToQString(DescriptionText(table, code))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString RowToolTip(const CodePage& page, Code code) {
    // Defined is asked first because Chr returns a character for an undefined code as well, and
    // its code point would pass for a real one.
    const QString codePoint =
        page.Defined(code)
            ? QStringLiteral("U+") + QString::fromStdString(PaddedDigits(page.Chr(code), 16, 4))
            : QCoreApplication::translate("RowToolTip", "no character");
    return QCoreApplication::translate("RowToolTip", "Code %1 · 0x%2 · 0o%3 · %4")
               .arg(CodeText(code), QString::fromStdString(PaddedDigits(code, 16, 2)),
                    QString::fromStdString(PaddedDigits(code, 8, 3)), codePoint) +
           u'\n' + CodePageText(page);
}

QString CodePageText(const CodePage& page) {
    return QCoreApplication::translate("RowToolTip", "Code page: %1")
        .arg(QString::fromStdString(page.Name()));
}

}  // namespace glyphora
