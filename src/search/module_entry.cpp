// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "search/search_start.h"

extern "C" __attribute__((visibility("default"))) int glyphora_search_start(
    const glyphora::CodePage* page, char16_t decimalSeparator) {
    return glyphora::SearchMain(*page, decimalSeparator);
}
