// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <cstdlib>

#include "gnome_shell_adaptor.h"
#include "krunner_adaptor.h"
#include "messages/catalogues.h"
#include "messages/say.h"
#include "search/bus_object.h"
#include "search/search_start.h"
#include "search/service.h"

namespace glyphora {
namespace {

// Says why the service cannot run and gives the failing status.
int CannotServe(const QString& why) {
    Say(why.toStdString());
    return EXIT_FAILURE;
}

}  // namespace

int SearchMain(const CodePage& page, char16_t decimalSeparator) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return CannotServe(Translate("Search", "cannot reach the session bus: %1")
                               .arg(bus.lastError().message().trimmed()));
    }
    search::Service service(page, decimalSeparator);
    search::BusObject object(service);
    new GnomeShellAdaptor(&object);
    new KRunnerAdaptor(&object);
    const QString path = QString::fromUtf8(search::kObjectPath);
    const QString name = QString::fromUtf8(search::kBusName);
    if (!bus.registerObject(path, &object, QDBusConnection::ExportAdaptors)) {
        return CannotServe(Translate("Search", "cannot serve %1 on the session bus").arg(path));
    }
    // The object is ready before the name is taken, so that the bus's first call finds it, and
    // nothing else comes after: the bus sends that call as soon as the name is taken.
    if (!bus.registerService(name)) {
        return CannotServe(Translate("Search", "cannot take the name %1: %2")
                               .arg(name, bus.lastError().message().trimmed()));
    }
    return QCoreApplication::exec();
}

}  // namespace glyphora
