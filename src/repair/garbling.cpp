// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "repair/garbling.h"

namespace glyphora::repair {

// Turns the indexes of a Garbling into names; `pages` must be the span they were made for, and
// kUtf8 is tested first because it indexes no page.
std::string_view WrittenName(const Garbling& garbling, std::span<const GarblePage> pages) {
    if (garbling.written == Garbling::kUtf8) {
        return "UTF-8";
    }
    return pages[garbling.written].page.Name();
}

std::string_view ReadName(const Garbling& garbling, std::span<const GarblePage> pages) {
    return pages[garbling.read].page.Name();
}

}  // namespace glyphora::repair
