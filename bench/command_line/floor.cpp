// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the command line's start-up: a bare core application that prints one line.
// What the program takes beyond this to show its version or its table is its own.
#include <QCoreApplication>
#include <cstdio>

#include "glyphora_version.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    std::puts("floor " GLYPHORA_VERSION);
    return 0;
}
