// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/listed.h"

#include "messages/catalogues.h"

namespace glyphora::cli {
namespace {

// `lastTwo` joins the last item to the others, which commas join.
QString Joined(const QStringList& items, const QString& lastTwo) {
    if (items.size() < 2) {
        return items.join(QString());
    }
    return lastTwo.arg(items.sliced(0, items.size() - 1).join(Translate("Lists", ", ")),
                       items.back());
}

}  // namespace

QString Listed(const QStringList& items) {
    return Joined(items,
                  Translate("Lists", "%1 and %2", "the last two items of a list: \"a, b and c\""));
}

QString Alternatives(const QStringList& items) {
    return Joined(
        items, Translate("Lists", "%1 or %2", "the last two of a list of choices: \"a, b or c\""));
}

}  // namespace glyphora::cli
