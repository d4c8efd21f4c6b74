// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loads the window's module named by the first argument and calls its entry as a program of
// the build named by the second would; exits with the entry's status, or 99 when the module
// does not load.

#include <dlfcn.h>

#include <cstdio>

#include "window/window_start.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        return 99;
    }
    void* module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    auto* start =
        module == nullptr
            ? nullptr
            : reinterpret_cast<glyphora::WindowStart*>(dlsym(module, glyphora::kWindowStart));
    if (start == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 99;
    }
    // No page is passed: the module must refuse before it touches one.
    return start(argv[2], 1, argv, nullptr, u'.', nullptr);
}
