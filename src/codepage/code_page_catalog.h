// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "codepage/code_page.h"
#include "codepage/page_catalogue.h"
#include "codepage/page_check.h"

namespace glyphora {

// Why a code page name was not accepted.
struct PageRefusal {
    // glibc knows no page of that name.
    struct Unknown {};
    // glibc's table of a page named for a language lacks letters of that language,
    // so that it would show the user wrong characters.
    struct LacksLetters {
        std::string_view language;
        std::u16string missing;  // in the order of the language's alphabet
    };

    // glibc could not open the page: `error` is its errno.
    struct NotOpened {
        int error;
    };

    std::string name;  // as it was asked for
    std::variant<Unknown, PageFault, LacksLetters, NotOpened> reason;
};

using OpenedPage = std::variant<CodePage, PageRefusal>;

// The page that iconv knows by `name`, in any case and by any of iconv's names, called by
// its one canonical name; or why it cannot serve. The page must be single-byte, ASCII
// below 128 and, when it is named for a language, hold that language's letters. A page that
// `name` gives by the catalogue's name, in any case, is its built-in table and opens no
// converter; any other name is opened with iconv, and named by the built-in table it equals.
OpenedPage OpenCodePage(std::string_view name);

// The page of the user's locale (CodePageForLocale), else kFallbackCodePage, both pages of the
// catalogue, built in, so that neither opens a converter; nothing when the build's glibc gave
// neither.
std::optional<CodePage> OpenLocaleCodePage();

// The canonical names of every page that OpenCodePage accepts, in the order of the
// catalogue: the pages that locales choose first. A page that the build's glibc lacked is
// left out.
std::vector<std::string> AcceptedCodePages();

// Calls `visit` with each page that AcceptedCodePages names, in its order, until `visit`
// returns false.
void ForEachAcceptedCodePage(const std::function<bool(const CodePage&)>& visit);

// The table of the page that the catalogue calls `name`, in any case, as the
// build's glibc gave it; nothing for a page that glibc lacked or the catalogue does not hold.
const ByteTable* CataloguedTable(std::string_view name);

}  // namespace glyphora
