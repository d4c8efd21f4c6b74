// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace glyphora::cli {

// The items in a sentence, in the user's language: "a, b and c".
QString Listed(const QStringList& items);

// The items as choices in a sentence, in the user's language: "a, b or c".
QString Alternatives(const QStringList& items);

}  // namespace glyphora::cli
