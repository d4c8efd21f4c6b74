// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/row_texts.h"

#include "window/qt_text.h"

namespace glyphora {

QString CharacterText(const CodePage& page, Code code) {
    return QString(QChar(page.Chr(code)));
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

}  // namespace glyphora
