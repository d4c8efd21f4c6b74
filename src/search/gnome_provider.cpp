// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "search/gnome_provider.h"

#include <QDBusMetaType>

#include "search/service.h"

namespace glyphora::search {
namespace {

// GNOME Shell splits the search text at white space; its terms give the same text again.
QString Search(const QStringList& terms) {
    return terms.join(u' ');
}

}  // namespace

GnomeProvider::GnomeProvider(Service& service) : service_(service) {
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

QStringList GnomeProvider::Results(const QStringList& terms) {
    service_.Touch();
    const std::optional<Result> result = service_.Find(Search(terms));
    return result ? QStringList{result->id} : QStringList{};
}

QStringList GnomeProvider::GetInitialResultSet(const QStringList& terms) {
    return Results(terms);
}

// A result depends on the whole search, so the narrower search is answered afresh.
QStringList GnomeProvider::GetSubsearchResultSet(const QStringList&, const QStringList& terms) {
    return Results(terms);
}

QList<QVariantMap> GnomeProvider::GetResultMetas(const QStringList& identifiers) {
    service_.Touch();
    QList<QVariantMap> metas;
    for (const QString& identifier : identifiers) {
        if (const std::optional<Result> result = service_.Find(identifier)) {
            QVariantMap meta{{QStringLiteral("id"), identifier},
                             {QStringLiteral("name"), result->title},
                             {QStringLiteral("description"), result->SubtitleAndDescription()},
                             {QStringLiteral("gicon"), QString::fromUtf8(kIconName)}};
            // A D-Bus string cannot hold NUL, and GNOME Shell would copy the text cut short at
            // it: such a text is copied from the window instead.
            if (!result->clipboard.contains(QChar(0))) {
                meta.insert(QStringLiteral("clipboardText"), result->clipboard);
            }
            metas.append(meta);
        }
    }
    return metas;
}

// The time of the user's choice goes nowhere: Qt's window takes no startup time from its
// environment, so the window manager's own rules give the new window its focus.
void GnomeProvider::ActivateResult(const QString& identifier, const QStringList&, uint) {
    service_.Touch();
    service_.Open(identifier, false);
}

void GnomeProvider::LaunchSearch(const QStringList& terms, uint) {
    service_.Touch();
    service_.Open(Search(terms), true);
}

}  // namespace glyphora::search
