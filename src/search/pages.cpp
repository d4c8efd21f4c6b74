// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "search/pages.h"

#include <algorithm>
#include <variant>

#include "codepage/ascii.h"
#include "codepage/code_page_catalog.h"

namespace glyphora::search {
namespace {

// Moves `item` to the front of `list`, the most recent.
template <typename List>
void ToFront(List& list, typename List::iterator item) {
    // Splicing relinks the node without copying it, so pointers and iterators to the item stay
    // valid.
    list.splice(list.begin(), list, item);
}

}  // namespace

const CodePage* Pages::Find(std::string_view name) {
    if (name.empty()) {
        return &default_;
    }
    // Tested before anything is remembered, so an overlong name takes no slot from others: 64
    // characters pass, 65 do not.
    if (name.size() > kLongestName) {
        return nullptr;
    }
    const std::string asked = AsciiUpperText(name);
    const auto known =
        std::find_if(names_.begin(), names_.end(), [&](const Name& n) { return n.asked == asked; });
    if (known != names_.end()) {
        ToFront(names_, known);
        // An empty page is a remembered refusal, answered without asking OpenCodePage again.
        if (known->page.empty()) {
            return nullptr;
        }
        // A name can outlast its page, since 64 names but only 8 pages are kept; the page is then
        // opened again below.
        if (const CodePage* open = Opened(known->page)) {
            return open;
        }
    }
    OpenedPage opened = OpenCodePage(name);
    if (const auto* refusal = std::get_if<PageRefusal>(&opened)) {
        // A page that glibc could not open now (no descriptor, no memory) may open
        // later, so only a name's own fault is remembered.
        if (!std::holds_alternative<PageRefusal::NotOpened>(refusal->reason)) {
            Remember(asked, {});
        }
        return nullptr;
    }
    CodePage& page = std::get<CodePage>(opened);
    Remember(asked, page.Name());
    // A new alias may lead to a page already open under another name. That one is returned and the
    // new copy dropped, so no page is kept twice.
    if (const CodePage* open = Opened(page.Name())) {
        return open;
    }
    return Open(std::move(page));
}

void Pages::Remember(const std::string& asked, const std::string& page) {
    // Looking at the front is enough: Find has already moved a known name there, so a different
    // front means that `asked` is not in the list.
    if (names_.empty() || names_.front().asked != asked) {
        names_.push_front(Name{asked, {}});
        if (names_.size() > kMostNames) {
            names_.pop_back();
        }
    }
    names_.front().page = page;
}

const CodePage* Pages::Opened(const std::string& canonical) {
    if (canonical == default_.Name()) {
        return &default_;
    }
    const auto open = std::find_if(pages_.begin(), pages_.end(),
                                   [&](const CodePage& p) { return p.Name() == canonical; });
    if (open == pages_.end()) {
        return nullptr;
    }
    ToFront(pages_, open);
    return &*open;
}

const CodePage* Pages::Open(CodePage page) {
    pages_.push_front(std::move(page));
    // The new page is at the front, so a ninth page drops the one at the back and the returned
    // pointer stays good.
    if (pages_.size() > kMostPages) {
        pages_.pop_back();
    }
    return &pages_.front();
}

}  // namespace glyphora::search
