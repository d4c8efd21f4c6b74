// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/window_start.h"

extern "C" __attribute__((visibility("default"))) int glyphora_window_start(
    int argc, char* argv[], const glyphora::CodePage* page, char16_t decimalSeparator,
    const glyphora::Text* shown) {
    return glyphora::Main(argc, argv, *page, decimalSeparator, shown);
}
