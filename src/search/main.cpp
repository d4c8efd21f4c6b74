// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <cstdio>
#include <cstdlib>

#include "gnome_shell_adaptor.h"
#include "krunner_adaptor.h"
#include "search/bus_object.h"
#include "search/search_start.h"
#include "search/service.h"

namespace glyphora {

int SearchMain(const CodePage& page, char16_t decimalSeparator) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "glyphora: cannot reach the session bus: %s\n",
                     bus.lastError().message().toLocal8Bit().constData());
        return EXIT_FAILURE;
    }
    search::Service service(page, decimalSeparator);
    search::BusObject object(service);
    new GnomeShellAdaptor(&object);
    new KRunnerAdaptor(&object);
    const QString path = QString::fromUtf8(search::kObjectPath);
    const QString name = QString::fromUtf8(search::kBusName);
    if (!bus.registerObject(path, &object, QDBusConnection::ExportAdaptors)) {
        std::fprintf(stderr, "glyphora: cannot serve %s on the session bus\n", search::kObjectPath);
        return EXIT_FAILURE;
    }
    // The object is ready before the name is taken, so that the bus's first call finds it.
    if (!bus.registerService(name)) {
        std::fprintf(stderr, "glyphora: cannot take the name %s: %s\n", search::kBusName,
                     bus.lastError().message().toLocal8Bit().constData());
        return EXIT_FAILURE;
    }
    // The session ends with its bus, and so does the service.
    bus.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"),
                QCoreApplication::instance(), SLOT(quit()));
    return QCoreApplication::exec();
}

}  // namespace glyphora
