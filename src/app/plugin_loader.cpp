// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/plugin_loader.h"

#include <unistd.h>
#include <QFile>
#include <QJsonObject>
#include <QPluginLoader>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "toolkit/own_file.h"

namespace glyphora {
namespace {

// Whether the libraries that a plugin brings, Qt GUI and Qt Widgets among them, are to look up
// their symbols among themselves before the program's (glibc's RTLD_DEEPBIND): the program
// holds Qt Core and ICU, whose symbols every lookup would pass first, which took 0.7 ms of the
// window's start. Not where an object is preloaded ahead of all others (LD_PRELOAD,
// /etc/ld.so.preload), such as another malloc, which the plugin's libraries would then pass
// by and mix with glibc's; and not in a build with AddressSanitizer, which refuses the flag.
bool LookUpInPluginFirst() {
#if GLYPHORA_DEEP_BIND
    const char* preloaded = std::getenv("LD_PRELOAD");
    return (preloaded == nullptr || *preloaded == '\0') &&
           ::access("/etc/ld.so.preload", F_OK) != 0;
#else
    return false;
#endif
}

}  // namespace

LoadedPlugin LoadPlugin(const char* file, const char* iid) {
    using Failure = LoadedPlugin::Failure;
    // Found from the program's own file, never from a search path or the environment, so
    // that no other code can be loaded in its place.
    std::error_code error;
    const std::filesystem::path self = OwnFile(error);
    if (error) {
        return {Failure::OwnFileUnread, nullptr, QString::fromLatin1(kOwnFile),
                QString::fromStdString(error.message())};
    }
    const std::filesystem::path path = self.parent_path() / GLYPHORA_MODULE_FROM_PROGRAM / file;
    LoadedPlugin loaded{Failure::NotLoaded, nullptr, QFile::decodeName(path.c_str()), QString()};
    // Where the file is missing, Qt's loader would try other names beside it and then say
    // only "Unknown error": the system's reason instead.
    if (!std::filesystem::is_regular_file(path, error)) {
        const std::error_code why =
            error ? error : std::make_error_code(std::errc::no_such_file_or_directory);
        loaded.detail = QString::fromStdString(why.message());
        return loaded;
    }
    QPluginLoader loader(loaded.file);
    if (LookUpInPluginFirst()) {
        loader.setLoadHints(loader.loadHints() | QLibrary::DeepBindHint);
    }
    // Read from the file, before any of the plugin's code runs; empty for a file that is no
    // plugin of this Qt.
    const QJsonObject metaData = loader.metaData();
    if (metaData.isEmpty()) {
        loaded.detail = loader.errorString();
        return loaded;
    }
    const QString offered = metaData.value(QLatin1String("IID")).toString();
    if (offered != QLatin1String(iid)) {
        loaded.failure = Failure::OtherBuild;
        loaded.detail = offered;
        return loaded;
    }
    loaded.instance = loader.instance();
    if (loaded.instance == nullptr) {
        loaded.detail = loader.errorString();
        return loaded;
    }
    loaded.failure = Failure::None;
    return loaded;
}

}  // namespace glyphora
