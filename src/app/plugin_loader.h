// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

namespace glyphora {

// What loading one of the program's plugins gave.
struct LoadedPlugin {
    enum class Failure {
        None,
        OwnFileUnread,  // `detail` says why the program's own file could not be read
        NotLoaded,      // `detail` is the system's or Qt's reason
        OtherBuild,     // `detail` is the interface that the plugin offers
    };
    Failure failure = Failure::None;
    // The plugin's object, when it loaded and offers the interface asked for; qobject_cast
    // gives the interface, or nothing when the plugin does not implement what it declares.
    QObject* instance = nullptr;
    QString file;
    QString detail;
};

// The object of the program's plugin `file`, loaded with Qt's QPluginLoader from its fixed
// place relative to the program (the program's private folder under lib), once its metadata
// says that it offers the interface `iid`. A loaded plugin stays until the program ends, so
// that Qt's clean-up at exit still finds its code. Says nothing: the caller words a failure,
// with the application object it needs for that.
LoadedPlugin LoadPlugin(const char* file, const char* iid);

}  // namespace glyphora
