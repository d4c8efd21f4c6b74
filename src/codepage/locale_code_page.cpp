// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codepage/locale_code_page.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace glyphora {
namespace {

enum class Script : unsigned char { Latin, Cyrillic, Greek, Hebrew, Arabic, Thai, Devanagari };

// The modifiers of locale names that choose a script (sr_RS@latin, uz_UZ@cyrillic; Tatar's
// Latin alphabet is iqtelif); the others (@euro, @valencia) leave the language's own.
constexpr auto kScriptModifiers = std::to_array<std::pair<std::string_view, Script>>({
    {"latin", Script::Latin},
    {"cyrillic", Script::Cyrillic},
    {"iqtelif", Script::Latin},
    {"devanagari", Script::Devanagari},
});

struct LanguagePage {
    // A language, or a language and territory where the territory changes the script.
    std::string_view language;
    Script script;
    std::string_view page;
};

// The system code page for non-Unicode programs that Windows documents for each language
// and script whose page is not windows-1252. A language's first row is the script that its
// locales use without a modifier; a script with no row has windows-1252.
using enum Script;
// clang-format off
constexpr auto kLanguagePages = std::to_array<LanguagePage>({
    {"ru", Cyrillic, "windows-1251"}, {"uk", Cyrillic, "windows-1251"},
    {"be", Cyrillic, "windows-1251"}, {"bg", Cyrillic, "windows-1251"},
    {"mk", Cyrillic, "windows-1251"}, {"sr", Cyrillic, "windows-1251"},
    {"kk", Cyrillic, "windows-1251"}, {"ky", Cyrillic, "windows-1251"},
    {"tt", Cyrillic, "windows-1251"}, {"ba", Cyrillic, "windows-1251"},
    {"sah", Cyrillic, "windows-1251"}, {"mn", Cyrillic, "windows-1251"},
    {"tg", Cyrillic, "windows-1251"},
    {"cs", Latin, "windows-1250"}, {"sk", Latin, "windows-1250"}, {"pl", Latin, "windows-1250"},
    {"hu", Latin, "windows-1250"}, {"sl", Latin, "windows-1250"}, {"hr", Latin, "windows-1250"},
    {"bs", Latin, "windows-1250"}, {"ro", Latin, "windows-1250"}, {"sq", Latin, "windows-1250"},
    {"tk", Latin, "windows-1250"}, {"sr", Latin, "windows-1250"},
    {"el", Greek, "windows-1253"},
    {"tr", Latin, "windows-1254"}, {"az", Latin, "windows-1254"}, {"uz", Latin, "windows-1254"},
    {"bs", Cyrillic, "windows-1251"}, {"az", Cyrillic, "windows-1251"},
    {"uz", Cyrillic, "windows-1251"},
    {"he", Hebrew, "windows-1255"}, {"yi", Hebrew, "windows-1255"},
    {"ar", Arabic, "windows-1256"}, {"fa", Arabic, "windows-1256"}, {"ur", Arabic, "windows-1256"},
    {"ug", Arabic, "windows-1256"}, {"sd", Arabic, "windows-1256"},
    {"pa_PK", Arabic, "windows-1256"},
    {"et", Latin, "windows-1257"}, {"lv", Latin, "windows-1257"}, {"lt", Latin, "windows-1257"},
    {"vi", Latin, "windows-1258"},
    {"th", Thai, "windows-874"},
});
// clang-format on

constexpr std::array kSupportedPages = std::to_array<std::string_view>({
    kFallbackCodePage,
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
    const std::size_t at = locale.find('@');
    const std::string_view modifier = at == std::string_view::npos ? "" : locale.substr(at + 1);
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view language = name.substr(0, name.find('_'));
    const auto* scriptModifier = std::find_if(kScriptModifiers.begin(), kScriptModifiers.end(),
                                              [&](const auto& m) { return m.first == modifier; });
    const auto matches = [&](std::string_view key) {
        return [=](const LanguagePage& lp) {
            return lp.language == key && (scriptModifier == kScriptModifiers.end() ||
                                          lp.script == scriptModifier->second);
        };
    };
    // The territory's own row first, as for Punjabi in Pakistan, written in Arabic script.
    for (const std::string_view key : {name, language}) {
        const auto* found =
            std::find_if(kLanguagePages.begin(), kLanguagePages.end(), matches(key));
        if (found != kLanguagePages.end()) {
            return found->page;
        }
    }
    return kFallbackCodePage;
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

std::string_view UserCodePage() {
    return CodePageForLocale(UserLocaleName());
}

}  // namespace glyphora
