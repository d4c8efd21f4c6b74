// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/module_loader.h"

#include <dlfcn.h>

#include <filesystem>

#include "translations/translations.h"

namespace glyphora {

ModuleEntry LoadModule(const char* module, const char* entry) {
    // Found from the program's own file, never from a search path or the environment, so
    // that no other code can be loaded in its place.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path file = self.parent_path() / GLYPHORA_MODULE_FROM_PROGRAM / module;
    void* handle = error ? nullptr : dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    ModuleEntry loaded{handle == nullptr ? nullptr : dlsym(handle, entry),
                       QString::fromStdString(file.string()), QString()};
    if (loaded.entry == nullptr) {
        const char* loader = dlerror();
        loaded.why = error               ? QString::fromStdString(error.message())
                     : loader != nullptr ? QString::fromLocal8Bit(loader)
                                         : QString();
    }
    return loaded;
}

}  // namespace glyphora
