// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string_view>

namespace glyphora {

// The page of the languages that have none of their own, and the page to fall back on where
// glibc cannot convert the locale's.
inline constexpr std::string_view kFallbackCodePage = "windows-1252";

// The pages that CodePageForLocale chooses from.
std::span<const std::string_view> LocaleCodePages();

// The code page for non-Unicode text that desktop systems choose for a locale name such as
// "ru_RU.UTF-8": picked by its language and script, which is the one that the modifier names
// ("sr_RS@latin") or else the language's own (or, for a few, the territory's);
// kFallbackCodePage when the language and script have no single-byte page of their own.
std::string_view CodePageForLocale(std::string_view locale);

// The locale name of the user's character settings: LC_ALL, else LC_CTYPE, else LANG.
// Only the names are read; the locale need not be installed.
std::string_view UserLocaleName();

// The code page that CodePageForLocale chooses for the user's locale.
std::string_view UserCodePage();

}  // namespace glyphora
