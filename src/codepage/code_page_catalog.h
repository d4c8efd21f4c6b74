// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "codepage/code_page.h"
#include "codepage/page_check.h"

namespace glyphora {

// Why a code page name was not accepted.
struct PageRefusal {
    std::string name;                // as it was asked for
    std::optional<PageFault> fault;  // nothing: the C library knows no page of that name
};

using OpenedPage = std::variant<CodePage, PageRefusal>;

// The page that iconv knows by `name`, in any case and by any of iconv's names, called by
// its one canonical name; or why it cannot serve. The page must be single-byte and ASCII
// below 128.
OpenedPage OpenCodePage(std::string_view name);

// The canonical names of every page that OpenCodePage accepts with this C library, in the
// order of the catalogue: the pages that locales choose first.
std::vector<std::string> AcceptedCodePages();

// One line saying which page was refused and why, such as
// "UTF-8 is not a single-byte code page: byte 0xC2 starts a longer sequence".
std::string RefusalMessage(const PageRefusal& refusal);

}  // namespace glyphora
