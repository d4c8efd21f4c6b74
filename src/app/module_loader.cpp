// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/module_loader.h"

#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <string_view>

namespace glyphora {
namespace {

constexpr std::size_t kIdentityLimit = 64;

}  // namespace

LoadedModule LoadModule(const char* module, const char* identity, const char* entry) {
    using Failure = LoadedModule::Failure;
    // Found from the program's own file, never from a search path or the environment, so
    // that no other code can be loaded in its place.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink(kOwnFile, error);
    if (error) {
        return {Failure::OwnFileUnread, nullptr, QString::fromLatin1(kOwnFile),
                QString::fromStdString(error.message())};
    }
    const std::filesystem::path file = self.parent_path() / GLYPHORA_MODULE_FROM_PROGRAM / module;
    LoadedModule loaded{Failure::None, nullptr, QString::fromStdString(file.string()), QString()};
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto* build =
        handle == nullptr ? nullptr : static_cast<const char*>(dlsym(handle, identity));
    void* start = handle == nullptr ? nullptr : dlsym(handle, entry);
    if (build == nullptr || start == nullptr) {
        const char* loader = dlerror();
        loaded.failure = Failure::NotLoaded;
        loaded.detail = loader != nullptr ? QString::fromLocal8Bit(loader) : QString();
        return loaded;
    }
    // Read within the bounds of the longest identity, in case the symbol is not a string.
    const std::string_view found(build, strnlen(build, kIdentityLimit));
    if (found != GLYPHORA_BUILD_IDENTITY) {
        loaded.failure = Failure::OtherBuild;
        loaded.detail = QString::fromUtf8(found.data(), static_cast<qsizetype>(found.size()));
        return loaded;
    }
    loaded.entry = start;
    return loaded;
}

}  // namespace glyphora
