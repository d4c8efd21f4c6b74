// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/plugin_loader.h"

#include <QFile>
#include <QJsonObject>
#include <QPluginLoader>
#include <filesystem>
#include <system_error>

#include "toolkit/own_file.h"

namespace glyphora {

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
