// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codepage/locale_code_page.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace glyphora {
namespace {

constexpr std::string_view kDefaultPage = "windows-1252";

struct LanguagePage {
    std::string_view language;
    std::string_view page;
};

// Languages whose legacy single-byte page is not windows-1252.
constexpr std::array kLanguagePages = std::to_array<LanguagePage>({
    {"ru", "windows-1251"}, {"uk", "windows-1251"}, {"be", "windows-1251"}, {"bg", "windows-1251"},
    {"mk", "windows-1251"}, {"sr", "windows-1251"}, {"kk", "windows-1251"}, {"ky", "windows-1251"},
    {"tt", "windows-1251"}, {"mn", "windows-1251"}, {"cs", "windows-1250"}, {"sk", "windows-1250"},
    {"pl", "windows-1250"}, {"hu", "windows-1250"}, {"sl", "windows-1250"}, {"hr", "windows-1250"},
    {"bs", "windows-1250"}, {"ro", "windows-1250"}, {"sq", "windows-1250"}, {"el", "windows-1253"},
    {"tr", "windows-1254"}, {"az", "windows-1254"}, {"he", "windows-1255"}, {"yi", "windows-1255"},
    {"ar", "windows-1256"}, {"fa", "windows-1256"}, {"ur", "windows-1256"}, {"et", "windows-1257"},
    {"lv", "windows-1257"}, {"lt", "windows-1257"}, {"vi", "windows-1258"}, {"th", "windows-874"},
});

constexpr std::array kSupportedPages = std::to_array<std::string_view>({
    "windows-1252",
    "windows-1250",
    "windows-1251",
    "windows-1253",
    "windows-1254",
    "windows-1255",
    "windows-1256",
    "windows-1257",
    "windows-1258",
    "windows-874",
});

}  // namespace

std::span<const std::string_view> LocaleCodePages() {
    return kSupportedPages;
}

std::string_view CodePageForLocale(std::string_view locale) {
    // "language[_territory][.codeset][@modifier]"
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    const auto* found =
        std::find_if(kLanguagePages.begin(), kLanguagePages.end(),
                     [&](const LanguagePage& lp) { return lp.language == language; });
    return found == kLanguagePages.end() ? kDefaultPage : found->page;
}

std::string_view UserLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "C";
}

}  // namespace glyphora
