// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QStringList>
#include <QVariantMap>

namespace glyphora::search {

// Answers the shell's searches through a Service that it refers to but does not own, and which
// must outlive it. No results are kept between calls: an identifier handed out by a search is
// looked up afresh when its details are asked for.
class Service;

// GNOME Shell's search provider interface, version 2 (dbus/org.gnome.Shell.SearchProvider2.xml).
class GnomeProvider {
  public:
    explicit GnomeProvider(Service& service);

    QStringList GetInitialResultSet(const QStringList& terms);
    QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
    QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
    void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
    void LaunchSearch(const QStringList& terms, uint timestamp);

  private:
    QStringList Results(const QStringList& terms);

    Service& service_;
};

}  // namespace glyphora::search
