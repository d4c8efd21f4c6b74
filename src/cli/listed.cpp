// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/listed.h"

#include "translations/translations.h"

namespace glyphora::cli {

QString Listed(const QStringList& items) {
    if (items.size() < 2) {
        return items.join(QString());
    }
    return Translate("Lists", "%1 and %2", "the last two items of a list: \"a, b and c\"")
        .arg(items.sliced(0, items.size() - 1).join(Translate("Lists", ", ")), items.back());
}

}  // namespace glyphora::cli
