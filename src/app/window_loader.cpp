// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_loader.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "cli/streams.h"
#include "window/window_start.h"

namespace glyphora {

namespace {

constexpr const char* kOwnFile = "/proc/self/exe";
constexpr std::size_t kIdentityLimit = 64;

}  // namespace

int OpenWindow(int argc, char* argv[], const CodePage& page, char16_t decimalSeparator) {
    // Found from the program's own file, never from a search path or the environment, so
    // that no other code can be loaded in its place.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink(kOwnFile, error);
    if (error) {
        cli::Say(std::string("cannot find the window's module: cannot read ") + kOwnFile + ": " +
                 error.message());
        return EXIT_FAILURE;
    }
    const std::filesystem::path module =
        self.parent_path() / GLYPHORA_MODULE_FROM_PROGRAM / kWindowModule;
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto* identity =
        handle == nullptr ? nullptr : static_cast<const char*>(dlsym(handle, kWindowIdentity));
    auto* start =
        handle == nullptr ? nullptr : reinterpret_cast<WindowStart*>(dlsym(handle, kWindowStart));
    if (identity == nullptr || start == nullptr) {
        const char* why = dlerror();
        cli::Say("cannot load the window from " + module.string() + ": " +
                 (why != nullptr ? why : "no entry"));
        return EXIT_FAILURE;
    }
    // Read within the bounds of the longest identity, in case the symbol is not a string.
    const std::string_view found(identity, strnlen(identity, kIdentityLimit));
    if (found != GLYPHORA_BUILD_IDENTITY) {
        cli::Say("cannot load the window from " + module.string() + ": the module is of build " +
                 std::string(found) + ", this program of build " GLYPHORA_BUILD_IDENTITY);
        return EXIT_FAILURE;
    }
    // The module stays loaded until the program ends: the toolkit's clean-up runs at exit.
    return start(GLYPHORA_BUILD_IDENTITY, argc, argv, &page, decimalSeparator);
}

}  // namespace glyphora
