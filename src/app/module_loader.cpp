// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/module_loader.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace glyphora {

void* ModuleEntry(const char* module, const char* entry) {
    // Found from the program's own file, never from a search path or the environment, so
    // that no other code can be loaded in its place.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path file = self.parent_path() / GLYPHORA_MODULE_FROM_PROGRAM / module;
    void* handle = error ? nullptr : dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* start = handle == nullptr ? nullptr : dlsym(handle, entry);
    if (start == nullptr) {
        const char* loader = dlerror();
        const std::string why = error ? error.message() : loader != nullptr ? loader : "no entry";
        std::fprintf(stderr, "glyphora: cannot load %s: %s\n", file.c_str(), why.c_str());
    }
    return start;
}

}  // namespace glyphora
