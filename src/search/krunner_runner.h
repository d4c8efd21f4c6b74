// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusArgument>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace glyphora::search {

class Service;

// One match of KRunner's D-Bus runner interface, a(sssida{sv}) on the bus.
struct RemoteMatch {
    QString id;
    QString text;
    QString iconName;
    int type = 0;
    double relevance = 0;
    QVariantMap properties;
};
using RemoteMatches = QList<RemoteMatch>;

// One action that KRunner offers beside a match, a(sss).
struct RemoteAction {
    QString id;
    QString text;
    QString iconName;
};
using RemoteActions = QList<RemoteAction>;

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match);
QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action);

// KRunner's interface for D-Bus runners (dbus/org.kde.krunner1.xml).
class KRunnerRunner {
  public:
    explicit KRunnerRunner(Service& service);

    RemoteMatches Match(const QString& query);
    RemoteActions Actions();
    void Run(const QString& matchId, const QString& actionId);

  private:
    Service& service_;
};

}  // namespace glyphora::search

Q_DECLARE_METATYPE(glyphora::search::RemoteMatch)
Q_DECLARE_METATYPE(glyphora::search::RemoteAction)
