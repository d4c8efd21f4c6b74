// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdlib>
#include <cstring>

#include "messages/catalogues.h"
#include "messages/say.h"
#include "search/search_start.h"

// Exports a C entry point that starts the search service only for a program whose build identity
// string equals the one compiled in here; otherwise it reports the mismatch and returns a failing
// status.
extern "C" __attribute__((visibility("default"))) const char glyphora_search_identity[] =
    GLYPHORA_BUILD_IDENTITY;

// Runs on the program's core application, which words the refusal.
extern "C" __attribute__((visibility("default"))) int glyphora_search_start(
    const char* programIdentity, const glyphora::CodePage* page, char16_t decimalSeparator) {
    // The null test comes first because strcmp must not be given a null pointer. `page` is
    // dereferenced only after the identities match.
    if (programIdentity == nullptr || std::strcmp(programIdentity, glyphora_search_identity) != 0) {
        glyphora::Say(glyphora::Translate("Search",
                                          "the search service's module of build %1 was loaded "
                                          "by a program of another build")
                          .arg(QString::fromLatin1(glyphora_search_identity))
                          .toStdString());
        return EXIT_FAILURE;
    }
    return glyphora::SearchMain(*page, decimalSeparator);
}
