// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCoreApplication>

#include <cstdlib>
#include <cstring>

#include "messages/catalogues.h"
#include "messages/say.h"
#include "window/window_start.h"

// Exports two symbols with C linkage and default visibility: the identity string of this build and
// the function that starts the window. The function compares the caller's string with its own
// before it reads the page or the text, and passes everything on to Main only when they match.
extern "C" __attribute__((visibility("default"))) const char glyphora_window_identity[] =
    GLYPHORA_BUILD_IDENTITY;

extern "C" __attribute__((visibility("default"))) int glyphora_window_start(
    const char* programIdentity, int argc, char* argv[], const glyphora::CodePage* page,
    char16_t decimalSeparator, const glyphora::Text* shown) {
    // Null is tested first because strcmp may not be given it. The pointers lead to C++ objects,
    // whose layout both sides must share.
    if (programIdentity == nullptr || std::strcmp(programIdentity, glyphora_window_identity) != 0) {
        // Only the toolkit's core, to word the message, as the window would need the page.
        QCoreApplication app(argc, argv);
        glyphora::Say(glyphora::Translate("Window",
                                          "the window's module of build %1 was loaded by a "
                                          "program of another build")
                          .arg(QString::fromLatin1(glyphora_window_identity))
                          .toStdString());
        return EXIT_FAILURE;
    }
    // The page is dereferenced here, so it must not be null; Main tests the text for null itself.
    return glyphora::Main(argc, argv, *page, decimalSeparator, shown);
}
