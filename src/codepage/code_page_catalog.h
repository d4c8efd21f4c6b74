// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "codepage/code_page.h"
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
// below 128 and, when it is named for a language, hold that language's letters.
OpenedPage OpenCodePage(std::string_view name);

// Why a page of the catalogue that glibc has could not be opened.
struct UnopenedPage {
    std::string name;
    int error = 0;  // errno: EMFILE, ENOMEM...
};

// The canonical names of every page that OpenCodePage accepts with this C library, in the
// order of the catalogue: the pages that locales choose first. A page that this C library
// lacks is left out; one that it cannot open for another reason (no descriptor, no memory)
// ends the list there, and is put in `unopened` if given.
std::vector<std::string> AcceptedCodePages(std::optional<UnopenedPage>* unopened = nullptr);

// A family of code pages as users know them, by its caption in English, which the window
// translates in the context "CodePages".
struct PageFamily {
    const char* caption;
};

// The families in the order of the catalogue.
std::span<const PageFamily* const> PageFamilies();

// The family of the page that the catalogue calls `name`; the last family, "Other", for a
// page it does not hold.
const PageFamily& CodePageFamily(std::string_view name);

// Calls `visit` with each page that AcceptedCodePages names, in its order, each opened once,
// until `visit` returns false. A page that cannot be opened (see AcceptedCodePages) ends the
// visits: it is given back.
std::optional<UnopenedPage> ForEachAcceptedCodePage(
    const std::function<bool(const CodePage&)>& visit);

}  // namespace glyphora
