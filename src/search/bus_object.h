// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include "search/gnome_provider.h"
#include "search/krunner_runner.h"

namespace glyphora::search {

class Service;

// The service's one object on the session bus. The adaptors that Qt's qdbusxml2cpp makes
// from the XML of GNOME Shell's and KRunner's interfaces (dbus/) serve it, and call the
// methods of the two interfaces here by their D-Bus names.
class BusObject : public QObject, public GnomeProvider, public KRunnerRunner {
    Q_OBJECT

  public:
    explicit BusObject(Service& service) : GnomeProvider(service), KRunnerRunner(service) {}
};

}  // namespace glyphora::search
