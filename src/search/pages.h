// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "chartable/char_table.h"
#include "codepage/code_page.h"
#include "toolkit/no_character.h"

namespace glyphora::search {

// A code page with its character table, built once.
struct PageWithTable {
    explicit PageWithTable(CodePage opened)
        : page(std::move(opened)), table(BuildShownCharTable(page)) {}

    CodePage page;
    CharTable table;
};

// The pages that queries name, each opened once: a service runs for many queries, and
// opening a page by an alias compares it with the whole catalogue.
class Pages {
  public:
    explicit Pages(const CodePage& defaultPage) : default_(defaultPage) {}

    // The page a query names, or the default one for an empty name; nothing for a name that
    // is not an accepted code page.
    const PageWithTable* Find(std::string_view name);

  private:
    PageWithTable default_;
    // By the name as asked for, in capitals; refused names are not kept, so that queries
    // cannot make this grow beyond the accepted pages' aliases.
    std::map<std::string, std::unique_ptr<PageWithTable>, std::less<>> named_;
};

}  // namespace glyphora::search
