// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <bitset>
#include <span>
#include <string_view>
#include <vector>

#include "codepage/code_page.h"
#include "repair/char_classes.h"

namespace glyphora::repair {

// The pages that people's programs confuse, the most common first, which is also the order
// in which readings that come out the same are named.
inline constexpr std::array<std::string_view, 18> kGarblePageNames = {
    "windows-1252", "windows-1251", "windows-1250", "windows-1253", "windows-1254", "windows-1257",
    "ISO-8859-1",   "ISO-8859-2",   "ISO-8859-5",   "ISO-8859-7",   "KOI8-R",       "KOI8-U",
    "CP866",        "CP437",        "CP850",        "CP852",        "MACINTOSH",    "MAC-CYRILLIC",
};

// A page that text may have been written in or read as, with what each of its codes
// means to a text's plausibility.
struct GarblePage {
    CodePage page;
    std::array<CharInfo, 256> infos;
    // The codes that the page leaves unassigned, which glibc cannot read.
    std::bitset<256> undefined;
};

// The pages of kGarblePageNames that the build's glibc converted, in that order, made once
// from their built-in tables.
std::span<const GarblePage> GarblePages();

}  // namespace glyphora::repair
