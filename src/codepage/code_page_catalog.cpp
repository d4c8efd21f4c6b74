// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codepage/code_page_catalog.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <span>

#include "codepage/ascii.h"
#include "codepage/byte_table.h"
#include "codepage/locale_code_page.h"

namespace glyphora {
namespace {

struct CataloguedPage {
    std::string_view name;
    PageFamily family;
};

using enum PageFamily;

// The canonical name of every page that the C library may convert and the program accepts,
// besides the pages that locales choose, which are the Windows family: one name per distinct
// page, the name most people know it by, with the family users look for it in. Any other
// name that iconv gives the same page is an alias of it, found by comparing the pages' bytes,
// so no list of aliases is kept here.
constexpr auto kOtherPages = std::to_array<CataloguedPage>({
    {"ISO-8859-1", Iso8859},
    {"ISO-8859-2", Iso8859},
    {"ISO-8859-3", Iso8859},
    {"ISO-8859-4", Iso8859},
    {"ISO-8859-5", Iso8859},
    {"ISO-8859-6", Iso8859},
    {"ISO-8859-7", Iso8859},
    {"ISO-8859-8", Iso8859},
    {"ISO-8859-9", Iso8859},
    {"ISO-8859-9E", Iso8859},
    {"ISO-8859-10", Iso8859},
    {"ISO-8859-11", Iso8859},
    {"ISO-8859-13", Iso8859},
    {"ISO-8859-14", Iso8859},
    {"ISO-8859-15", Iso8859},
    {"ISO-8859-16", Iso8859},
    {"TIS-620", Other},
    {"US-ASCII", Other},
    {"CP437", Dos},
    {"CP737", Dos},
    {"CP770", Dos},
    {"CP771", Dos},
    {"CP772", Dos},
    {"CP773", Dos},
    {"CP774", Dos},
    {"CP775", Dos},
    {"CP850", Dos},
    {"CP851", Dos},
    {"CP852", Dos},
    {"CP855", Dos},
    {"CP857", Dos},
    {"CP858", Dos},
    {"CP860", Dos},
    {"CP861", Dos},
    {"CP862", Dos},
    {"CP863", Dos},
    {"CP865", Dos},
    {"CP866", Dos},
    {"CP866NAV", Dos},
    {"CP868", Dos},
    {"CP869", Dos},
    {"CP1004", Dos},
    {"CP1125", Dos},
    {"MIK", Dos},
    {"CWI", Dos},
    {"KOI8-R", Cyrillic},
    {"KOI8-U", Cyrillic},
    {"KOI8-RU", Cyrillic},
    {"KOI8-T", Cyrillic},
    {"KOI8", Cyrillic},
    {"PT154", Cyrillic},
    {"RK1048", Cyrillic},
    {"ECMA-CYRILLIC", Cyrillic},
    {"GOST_19768-74", Cyrillic},
    {"MACINTOSH", Mac},
    {"MAC-CENTRALEUROPE", Mac},
    {"MAC-CYRILLIC", Mac},
    {"CP10007", Mac},
    {"MAC-IS", Mac},
    {"MAC-SAMI", Mac},
    {"CP901", Aix},
    {"CP902", Aix},
    {"CP904", Aix},
    {"CP922", Aix},
    {"CP1008", Aix},
    {"CP1046", Aix},
    {"CP1124", Aix},
    {"CP1129", Aix},
    {"CP1133", Aix},
    {"CP1162", Aix},
    {"CP1163", Aix},
    {"CP4909", Aix},
    {"CP5347", Aix},
    {"ARMSCII-8", Other},
    {"GEORGIAN-ACADEMY", Other},
    {"GEORGIAN-PS", Other},
    {"ISIRI-3342", Other},
    {"HP-ROMAN8", Other},
    {"HP-ROMAN9", Other},
    {"HP-TURKISH8", Other},
    {"HP-GREEK8", Other},
    {"DEC-MCS", Other},
    {"IEC_P27-1", Other},
    {"ISO_10367-BOX", Other},
    {"ISO-IR-197", Other},
    {"ISO-IR-209", Other},
    {"WIN-SAMI-2", Other},
});

// Pages named for one language, with the letters beyond ASCII that the language cannot do
// without. A C library's table of such a page may lack some (glibc's MAC-IS has Đ and đ where
// Apple's Icelandic page has Ð and ð, and no Ý or ý at all); the user would be shown wrong
// characters, so such a table is refused. A table that holds them all is accepted.
struct LanguageLetters {
    std::string_view page;  // the catalogue's name
    std::string_view language;
    std::u16string_view letters;
};

constexpr auto kLanguageLetters = std::to_array<LanguageLetters>({
    {"MAC-IS", "Icelandic", u"ÁáÐðÉéÍíÓóÚúÝýÞþÆæÖö"},
});

// The pages that locales choose first, then the others.
const std::vector<std::string_view>& Catalogue() {
    static const std::vector<std::string_view> catalogue = [] {
        const std::span<const std::string_view> locale = LocaleCodePages();
        std::vector<std::string_view> all(locale.begin(), locale.end());
        for (const CataloguedPage& page : kOtherPages) {
            all.push_back(page.name);
        }
        return all;
    }();
    return catalogue;
}

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

// The catalogue's name for the page of `table`; the name as asked for, in capitals, for a
// page the catalogue does not hold.
std::string CanonicalName(std::string_view asked, const ByteTable& table) {
    for (const std::string_view candidate : Catalogue()) {
        if (ReadByteTable(candidate) == table) {
            return std::string(candidate);
        }
    }
    return AsciiUpperText(asked);
}

// The letters of its language that the page called `canonical` lacks, if it is named for one.
std::optional<PageRefusal::LacksLetters> MissingLetters(std::string_view canonical,
                                                        const ByteTable& table) {
    const auto* entry = std::find_if(kLanguageLetters.begin(), kLanguageLetters.end(),
                                     [&](const LanguageLetters& l) { return l.page == canonical; });
    if (entry == kLanguageLetters.end()) {
        return std::nullopt;
    }
    std::u16string missing;
    for (const char16_t letter : entry->letters) {
        const bool held = std::any_of(table.begin(), table.end(), [&](const ByteMeaning& m) {
            return m.kind == ByteMeaning::Kind::Character && m.ch == letter;
        });
        if (!held) {
            missing.push_back(letter);
        }
    }
    if (missing.empty()) {
        return std::nullopt;
    }
    return PageRefusal::LacksLetters{entry->language, std::move(missing)};
}

// Calls `visit` with the name and table of each page of the catalogue that the program
// accepts, until it returns false; a page that the C library has but could not open ends the
// visits, and is given back.
template <typename Visit>
std::optional<UnopenedPage> ForEachAcceptedTable(Visit visit) {
    for (const std::string_view name : Catalogue()) {
        int error = 0;
        const std::optional<ByteTable> table = ReadByteTable(name, &error);
        if (!table && error != EINVAL) {
            return UnopenedPage{std::string(name), error};
        }
        if (table && !FindPageFault(*table) && !MissingLetters(name, *table) &&
            !visit(name, *table)) {
            break;
        }
    }
    return std::nullopt;
}

}  // namespace

OpenedPage OpenCodePage(std::string_view name) {
    // An empty name would make iconv take the locale's character set, and what follows a
    // "/" are iconv's options, not part of a page's name.
    if (name.empty() || name.find('/') != std::string_view::npos) {
        return PageRefusal{std::string(name), PageRefusal::Unknown{}};
    }
    int error = 0;
    const std::optional<ByteTable> table = ReadByteTable(name, &error);
    if (!table && error == EINVAL) {
        return PageRefusal{std::string(name), PageRefusal::Unknown{}};
    }
    if (!table) {
        return PageRefusal{std::string(name), PageRefusal::NotOpened{error}};
    }
    if (const std::optional<PageFault> fault = FindPageFault(*table)) {
        return PageRefusal{std::string(name), *fault};
    }
    const std::vector<std::string_view>& catalogue = Catalogue();
    const auto listed = std::find_if(catalogue.begin(), catalogue.end(),
                                     [&](std::string_view c) { return SameName(c, name); });
    std::string canonical =
        listed != catalogue.end() ? std::string(*listed) : CanonicalName(name, *table);
    if (auto lack = MissingLetters(canonical, *table)) {
        return PageRefusal{std::string(name), std::move(*lack)};
    }
    return CodePage::FromTable(std::move(canonical), *table);
}

std::vector<std::string> AcceptedCodePages(std::optional<UnopenedPage>* unopened) {
    std::vector<std::string> accepted;
    std::optional<UnopenedPage> failed =
        ForEachAcceptedTable([&](std::string_view name, const ByteTable&) {
            accepted.emplace_back(name);
            return true;
        });
    if (unopened != nullptr) {
        *unopened = std::move(failed);
    }
    return accepted;
}

PageFamily CodePageFamily(std::string_view name) {
    const std::span<const std::string_view> locale = LocaleCodePages();
    if (std::find(locale.begin(), locale.end(), name) != locale.end()) {
        return Windows;
    }
    const auto* listed =
        std::find_if(kOtherPages.begin(), kOtherPages.end(),
                     [&](const CataloguedPage& page) { return page.name == name; });
    return listed != kOtherPages.end() ? listed->family : Other;
}

std::optional<UnopenedPage> ForEachAcceptedCodePage(
    const std::function<bool(const CodePage&)>& visit) {
    return ForEachAcceptedTable([&](std::string_view name, const ByteTable& table) {
        return visit(CodePage::FromTable(std::string(name), table));
    });
}

}  // namespace glyphora
