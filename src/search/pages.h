// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <list>
#include <string>
#include <string_view>

#include "codepage/code_page.h"

namespace glyphora::search {

// The pages that queries name, kept open between queries: a service runs for many queries,
// and opening a page by an alias compares it with the whole catalogue. Whatever names any
// program on the bus sends, memory stays bounded: the pages are kept by the page that a name
// opens, not by the name (glibc's iconv takes "cp1251!" and "cp1251!!" for "cp1251"), and only
// the pages and the names asked for last are kept.
class Pages {
  public:
    explicit Pages(const CodePage& defaultPage) : default_(defaultPage) {}

    // The page a query names, or the default one for an empty name; nothing for a name that
    // is not an accepted code page. Valid until the next call.
    const CodePage* Find(std::string_view name);

    // How many pages are open besides the default one, and how many names are remembered.
    std::size_t OpenPages() const { return pages_.size(); }
    std::size_t RememberedNames() const { return names_.size(); }

    // What is kept at most: enough for the pages that a user switches between.
    static constexpr std::size_t kMostPages = 8;
    static constexpr std::size_t kMostNames = 64;
    // Longer than any of glibc's names: no page, and not worth asking iconv.
    static constexpr std::size_t kLongestName = 64;

  private:
    // A name as asked for, in capitals, and the canonical name of the page it opens; empty
    // for a name that opens none.
    struct Name {
        std::string asked;
        std::string page;
    };

    // Remembers the page that `asked` opens, as the most recent name.
    void Remember(const std::string& asked, const std::string& page);
    // The page called `canonical`, if it is open, as the most recent page.
    const CodePage* Opened(const std::string& canonical);
    // Keeps `page` open, as the most recent page, closing the least recent if too many are.
    const CodePage* Open(CodePage page);

    CodePage default_;
    // The most recent first.
    std::list<Name> names_;
    std::list<CodePage> pages_;
};

}  // namespace glyphora::search
