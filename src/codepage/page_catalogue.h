// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace glyphora {

// A family of code pages as users know them, by its caption in English, which the window
// translates in the context "CodePages".
struct PageFamily {
    const char* caption;
};

// A page of the catalogue: its canonical name and the family users look for it in.
struct CataloguedPage {
    std::string_view name;
    const PageFamily* family;
};

// Every page that the program knows by name, in the catalogue's order: the pages that
// locales choose first, then the others. Which of them glibc has and the program accepts is
// for the tables built from them (built_in_tables.h) to say.
const std::vector<CataloguedPage>& CataloguedPages();

// The families in the order of the catalogue.
std::span<const PageFamily* const> PageFamilies();

// The family of the page that the catalogue calls `name`; the last family, "Other", for a
// page it does not hold.
const PageFamily& CodePageFamily(std::string_view name);

}  // namespace glyphora
