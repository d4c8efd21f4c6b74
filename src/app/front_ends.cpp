// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/front_ends.h"

#include <QCoreApplication>
#include <cstdlib>

#include "app/plugin_loader.h"
#include "messages/catalogues.h"
#include "messages/say.h"
#include "window/window_start.h"

namespace glyphora {
namespace {

// How a front end words that its plugin did not load, in its own context.
struct LoadTexts {
    const char* context;
    const char* ownFileUnread;  // %1 the program's own file, %2 why
    const char* notLoaded;      // %1 the plugin's file, %2 why
    const char* noEntry;
    const char* otherBuild;  // %1 the plugin's interface, %2 the program's
};

constexpr LoadTexts kWindowTexts{
    "Window",
    QT_TRANSLATE_NOOP("Window", "cannot find the window's module: cannot read %1: %2"),
    QT_TRANSLATE_NOOP("Window", "cannot load the window from %1: %2"),
    QT_TRANSLATE_NOOP("Window", "it has no entry"),
    QT_TRANSLATE_NOOP("Window", "the module is of build %1, this program of build %2"),
};

// Says why the plugin did not load, or does not implement the front end that it declares,
// and gives the failing status. Needs the application.
int SayNotLoaded(const LoadedPlugin& failed, const char* iid, const LoadTexts& texts) {
    using Failure = LoadedPlugin::Failure;
    const auto text = [&](const char* source) { return Translate(texts.context, source); };
    QString why = failed.detail;
    if (failed.failure == Failure::None) {
        // Loaded, but not of the front end's class.
        why = text(texts.noEntry);
    } else if (failed.failure == Failure::OtherBuild) {
        why = text(texts.otherBuild).arg(failed.detail, QLatin1String(iid));
    }
    const char* message =
        failed.failure == Failure::OwnFileUnread ? texts.ownFileUnread : texts.notLoaded;
    Say(text(message).arg(failed.file, why).toStdString());
    return EXIT_FAILURE;
}

}  // namespace

int OpenWindow(int argc, char* argv[], const CodePage& page, char16_t decimalSeparator,
               const Text* shown) {
    const char* iid = qobject_interface_iid<WindowFrontEnd*>();
    const LoadedPlugin loaded = LoadPlugin(kWindowPlugin, iid);
    auto* window = qobject_cast<WindowFrontEnd*>(loaded.instance);
    if (window == nullptr) {
        // The window's application is not there to word the message.
        QCoreApplication app(argc, argv);
        return SayNotLoaded(loaded, iid, kWindowTexts);
    }
    return window->open(argc, argv, page, decimalSeparator, shown);
}

}  // namespace glyphora
