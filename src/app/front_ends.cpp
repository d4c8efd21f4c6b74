// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/front_ends.h"

#include <QCoreApplication>
#include <cstdlib>

#include "app/module_loader.h"
#include "cli/streams.h"
#include "search/search_start.h"
#include "translations/translations.h"
#include "window/window_start.h"

namespace glyphora {
namespace {

// Says that the module of `failed` did not load, in the words of `context`: `message` and,
// for a module without its entry, `noEntry`.
int SayNotLoaded(const ModuleEntry& failed, const char* context, const char* message,
                 const char* noEntry) {
    const QString why = failed.why.isEmpty() ? Translate(context, noEntry) : failed.why;
    cli::Say(Translate(context, message).arg(failed.file, why).toStdString());
    return EXIT_FAILURE;
}

}  // namespace

int OpenWindow(int argc, char* argv[], const CodePage& page, char16_t decimalSeparator,
               const Text* shown) {
    const ModuleEntry loaded = LoadModule(kWindowModule, kWindowStart);
    if (loaded.entry == nullptr) {
        // The window's application is not there to word the message.
        QCoreApplication app(argc, argv);
        return SayNotLoaded(loaded, "Window",
                            QT_TRANSLATE_NOOP("Window", "cannot load the window from %1: %2"),
                            QT_TRANSLATE_NOOP("Window", "it has no entry"));
    }
    return reinterpret_cast<WindowStart*>(loaded.entry)(argc, argv, &page, decimalSeparator, shown);
}

int ServeSearch(const CodePage& page, char16_t decimalSeparator) {
    const ModuleEntry loaded = LoadModule(kSearchModule, kSearchStart);
    if (loaded.entry == nullptr) {
        return SayNotLoaded(
            loaded, "Search",
            QT_TRANSLATE_NOOP("Search", "cannot load the search service from %1: %2"),
            QT_TRANSLATE_NOOP("Search", "it has no entry"));
    }
    return reinterpret_cast<SearchStart*>(loaded.entry)(&page, decimalSeparator);
}

}  // namespace glyphora
