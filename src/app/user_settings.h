// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>
#include <variant>

#include "app/options.h"
#include "codepage/code_page.h"
#include "codepage/code_page_catalog.h"

namespace glyphora {

// The code page of the user's locale.
// The glibc that built the program converted no single-byte page at all, not even the
// fallback.
struct NoSingleBytePage {};
using ChosenPage = std::variant<CodePage, PageRefusal, NoSingleBytePage>;

// The page asked for, else the locale's, else the fallback; or why there is none.
ChosenPage ChooseCodePage(const Request& request);

// Says on standard error why `chosen` holds no page, and gives the exit status.
int SayWhyNoPage(const ChosenPage& chosen);

}  // namespace glyphora
