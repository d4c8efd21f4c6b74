// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "search/krunner_runner.h"

#include <QDBusMetaType>

#include "search/service.h"

namespace glyphora::search {
namespace {

// KRunner's match type for a result that answers the query exactly.
constexpr int kExactMatch = 100;

}  // namespace

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match) {
    argument.beginStructure();
    argument << match.id << match.text << match.iconName << match.type << match.relevance
             << match.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match) {
    argument.beginStructure();
    argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >>
        match.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action) {
    argument.beginStructure();
    argument << action.id << action.text << action.iconName;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action) {
    argument.beginStructure();
    argument >> action.id >> action.text >> action.iconName;
    argument.endStructure();
    return argument;
}

KRunnerRunner::KRunnerRunner(Service& service) : service_(service) {
    qDBusRegisterMetaType<RemoteMatch>();
    qDBusRegisterMetaType<RemoteMatches>();
    qDBusRegisterMetaType<RemoteAction>();
    qDBusRegisterMetaType<RemoteActions>();
}

RemoteMatches KRunnerRunner::Match(const QString& query) {
    service_.Touch();
    const std::optional<Result> result = service_.Find(query);
    if (!result) {
        return {};
    }
    // KRunner puts the subtext beside the text on one line and elides what does not fit; a
    // multi-line text gives the description a line of its own below. No actions beside the
    // match: running it opens the window.
    const bool described = !result->description.isEmpty();
    return {RemoteMatch{result->id,
                        described ? result->title + u'\n' + result->description : result->title,
                        QString::fromUtf8(kIconName),
                        kExactMatch,
                        1.0,
                        {{QStringLiteral("subtext"), result->subtitle},
                         {QStringLiteral("multiline"), described},
                         {QStringLiteral("actions"), QStringList{}}}}};
}

RemoteActions KRunnerRunner::Actions() {
    service_.Touch();
    return {};
}

void KRunnerRunner::Run(const QString& matchId, const QString&) {
    service_.Touch();
    service_.Open(matchId, false);
}

}  // namespace glyphora::search
