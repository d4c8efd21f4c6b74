// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "codepage/text.h"

namespace glyphora {

// The core's text and Qt's strings, for every part of the program that uses the
// toolkit. Both sides hold UTF-16, so these only copy: not through QString::fromUtf16,
// which takes a leading U+FEFF or U+FFFE for a byte-order mark, dropping the one and
// swapping every character after the other.
inline Text ToText(const QString& text) {
    return text.toStdU16String();
}

inline QString ToQString(TextView text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

}  // namespace glyphora
