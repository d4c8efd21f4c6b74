// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "search/pages.h"

#include <algorithm>
#include <variant>

#include "codepage/code_page_catalog.h"

namespace glyphora::search {

const PageWithTable* Pages::Find(std::string_view name) {
    if (name.empty()) {
        return &default_;
    }
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    if (const auto known = named_.find(key); known != named_.end()) {
        return known->second.get();
    }
    OpenedPage opened = OpenCodePage(name);
    auto* page = std::get_if<CodePage>(&opened);
    if (page == nullptr) {
        return nullptr;
    }
    auto& entry = named_[key];
    entry = std::make_unique<PageWithTable>(std::move(*page));
    return entry.get();
}

}  // namespace glyphora::search
