// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

#include "app/options.h"
#include "codepage/code_page.h"

namespace glyphora {

// The code page of the user's locale.
std::string_view LocalePageName();

// The decimal separator of the user's number settings.
char16_t UserDecimalSeparator();

// The page asked for, else the locale's, else the fallback; or nothing, after saying why on
// standard error and setting `status`.
std::optional<CodePage> ChosenCodePage(const Request& request, int& status);

}  // namespace glyphora
