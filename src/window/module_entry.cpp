// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "window/window_start.h"

extern "C" __attribute__((visibility("default"))) const char glyphora_window_identity[] =
    GLYPHORA_BUILD_IDENTITY;

extern "C" __attribute__((visibility("default"))) int glyphora_window_start(
    const char* programIdentity, int argc, char* argv[], const glyphora::CodePage* page,
    char16_t decimalSeparator) {
    if (programIdentity == nullptr || std::strcmp(programIdentity, glyphora_window_identity) != 0) {
        std::fprintf(stderr,
                     "glyphora: the window's module of build %s was loaded by a program of "
                     "another build\n",
                     glyphora_window_identity);
        return EXIT_FAILURE;
    }
    return glyphora::Main(argc, argv, *page, decimalSeparator);
}
