// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_loader.h"

#include <dlfcn.h>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "cli/streams.h"
#include "translations/translations.h"
#include "window/window_start.h"

namespace glyphora {

int OpenWindow(int argc, char* argv[], const CodePage& page, char16_t decimalSeparator) {
    // Found from the program's own file, never from a search path or the environment, so
    // that no other code can be loaded in its place.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path module =
        self.parent_path() / GLYPHORA_MODULE_FROM_PROGRAM / kWindowModule;
    void* handle = error ? nullptr : dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto* start =
        handle == nullptr ? nullptr : reinterpret_cast<WindowStart*>(dlsym(handle, kWindowStart));
    if (start == nullptr) {
        const char* loader = dlerror();
        // The window's application is not there to word the message.
        QCoreApplication app(argc, argv);
        const QString why = error               ? QString::fromStdString(error.message())
                            : loader != nullptr ? QString::fromLocal8Bit(loader)
                                                : Translate("Window", "it has no entry");
        cli::Say(Translate("Window", "cannot load the window from %1: %2")
                     .arg(QString::fromStdString(module.string()), why)
                     .toStdString());
        return EXIT_FAILURE;
    }
    // The module stays loaded until the program ends: the toolkit's clean-up runs at exit.
    return start(argc, argv, &page, decimalSeparator);
}

}  // namespace glyphora
