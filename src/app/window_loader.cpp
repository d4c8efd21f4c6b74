// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_loader.h"

#include <dlfcn.h>
#include <QCoreApplication>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "cli/streams.h"
#include "translations/translations.h"
#include "window/window_start.h"

namespace glyphora {

namespace {

constexpr const char* kOwnFile = "/proc/self/exe";
constexpr std::size_t kIdentityLimit = 64;

// Says that the window does not open, and why; the window's application is not there to
// word the message.
int CannotOpen(int argc, char* argv[], const QString& message) {
    QCoreApplication app(argc, argv);
    cli::Say(message.toStdString());
    return EXIT_FAILURE;
}

}  // namespace

int OpenWindow(int argc, char* argv[], const CodePage& page, char16_t decimalSeparator) {
    // Found from the program's own file, never from a search path or the environment, so
    // that no other code can be loaded in its place.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink(kOwnFile, error);
    if (error) {
        return CannotOpen(
            argc, argv,
            Translate("Window", "cannot find the window's module: cannot read %1: %2")
                .arg(QString::fromLatin1(kOwnFile), QString::fromStdString(error.message())));
    }
    const std::filesystem::path module =
        self.parent_path() / GLYPHORA_MODULE_FROM_PROGRAM / kWindowModule;
    const QString moduleName = QString::fromStdString(module.string());
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto* identity =
        handle == nullptr ? nullptr : static_cast<const char*>(dlsym(handle, kWindowIdentity));
    auto* start =
        handle == nullptr ? nullptr : reinterpret_cast<WindowStart*>(dlsym(handle, kWindowStart));
    if (identity == nullptr || start == nullptr) {
        const char* loader = dlerror();
        const QString why = loader != nullptr ? QString::fromLocal8Bit(loader)
                                              : Translate("Window", "it has no entry");
        return CannotOpen(
            argc, argv,
            Translate("Window", "cannot load the window from %1: %2").arg(moduleName, why));
    }
    // Read within the bounds of the longest identity, in case the symbol is not a string.
    const std::string_view found(identity, strnlen(identity, kIdentityLimit));
    if (found != GLYPHORA_BUILD_IDENTITY) {
        const QString why =
            Translate("Window", "the module is of build %1, this program of build %2")
                .arg(QString::fromUtf8(found.data(), static_cast<qsizetype>(found.size())),
                     QStringLiteral(GLYPHORA_BUILD_IDENTITY));
        return CannotOpen(
            argc, argv,
            Translate("Window", "cannot load the window from %1: %2").arg(moduleName, why));
    }
    // The module stays loaded until the program ends: the toolkit's clean-up runs at exit.
    return start(GLYPHORA_BUILD_IDENTITY, argc, argv, &page, decimalSeparator);
}

}  // namespace glyphora
