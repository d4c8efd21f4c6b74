// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "repair/garble_pages.h"

#include <optional>
#include <string>

#include "codepage/code_page_catalog.h"

namespace glyphora::repair {
namespace {

// Builds, once for the process, the pages that garbled text is judged by: each table found in the
// catalogue becomes a CodePage with its 256 codes classified and its unassigned ones marked. A
// name without a table is skipped, so an index into the result need not be the same index into
// kGarblePageNames.
std::optional<GarblePage> LoadPage(std::string_view name) {
    const ByteTable* table = CataloguedTable(name);
    if (table == nullptr) {
        return std::nullopt;
    }
    GarblePage garble{CodePage::FromTable(std::string(name), *table), {}, {}};
    for (unsigned code = 0; code < 256; ++code) {
        garble.infos[code] = ClassifyChar(garble.page.Chr(static_cast<Code>(code)));
        // Codes below 0x80 are never marked, whatever the table says of them.
        garble.undefined[code] =
            code >= 0x80 && (*table)[code].kind != ByteMeaning::Kind::Character;
    }
    return garble;
}

}  // namespace

std::span<const GarblePage> GarblePages() {
    static const std::vector<GarblePage> pages = [] {
        std::vector<GarblePage> loaded;
        for (const std::string_view name : kGarblePageNames) {
            if (std::optional<GarblePage> page = LoadPage(name)) {
                loaded.push_back(std::move(*page));
            }
        }
        return loaded;
    }();
    return pages;
}

}  // namespace glyphora::repair
