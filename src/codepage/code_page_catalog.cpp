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
#include "codepage/translatable.h"

namespace glyphora {
namespace {

// The families, each with its caption for lupdate.
constexpr PageFamily kWindows{GLYPHORA_TRANSLATE_NOOP("CodePages", "Windows")};
constexpr PageFamily kIso8859{GLYPHORA_TRANSLATE_NOOP("CodePages", "ISO 8859")};
constexpr PageFamily kDos{GLYPHORA_TRANSLATE_NOOP("CodePages", "DOS and IBM PC")};
constexpr PageFamily kCyrillic{GLYPHORA_TRANSLATE_NOOP("CodePages", "KOI8 and other Cyrillic")};
constexpr PageFamily kMac{GLYPHORA_TRANSLATE_NOOP("CodePages", "Mac")};
constexpr PageFamily kAix{GLYPHORA_TRANSLATE_NOOP("CodePages", "IBM AIX")};
constexpr PageFamily kOther{GLYPHORA_TRANSLATE_NOOP("CodePages", "Other")};
constexpr std::array<const PageFamily*, 7> kFamilies{&kWindows, &kIso8859, &kDos,  &kCyrillic,
                                                     &kMac,     &kAix,     &kOther};

struct CataloguedPage {
    std::string_view name;
    const PageFamily* family;
};

// The canonical name of every page that glibc may convert and the program accepts,
// besides the pages that locales choose, which are the Windows family: one name per distinct
// page, the name most people know it by, with the family users look for it in. Any other
// name that iconv gives the same page is an alias of it, found by comparing the pages' bytes,
// so no list of aliases is kept here.
constexpr auto kOtherPages = std::to_array<CataloguedPage>({
    {"ISO-8859-1", &kIso8859},
    {"ISO-8859-2", &kIso8859},
    {"ISO-8859-3", &kIso8859},
    {"ISO-8859-4", &kIso8859},
    {"ISO-8859-5", &kIso8859},
    {"ISO-8859-6", &kIso8859},
    {"ISO-8859-7", &kIso8859},
    {"ISO-8859-8", &kIso8859},
    {"ISO-8859-9", &kIso8859},
    {"ISO-8859-9E", &kIso8859},
    {"ISO-8859-10", &kIso8859},
    {"ISO-8859-11", &kIso8859},
    {"ISO-8859-13", &kIso8859},
    {"ISO-8859-14", &kIso8859},
    {"ISO-8859-15", &kIso8859},
    {"ISO-8859-16", &kIso8859},
    {"TIS-620", &kOther},
    {"US-ASCII", &kOther},
    {"CP437", &kDos},
    {"CP737", &kDos},
    {"CP770", &kDos},
    {"CP771", &kDos},
    {"CP772", &kDos},
    {"CP773", &kDos},
    {"CP774", &kDos},
    {"CP775", &kDos},
    {"CP850", &kDos},
    {"CP851", &kDos},
    {"CP852", &kDos},
    {"CP855", &kDos},
    {"CP857", &kDos},
    {"CP858", &kDos},
    {"CP860", &kDos},
    {"CP861", &kDos},
    {"CP862", &kDos},
    {"CP863", &kDos},
    {"CP865", &kDos},
    {"CP866", &kDos},
    {"CP866NAV", &kDos},
    {"CP868", &kDos},
    {"CP869", &kDos},
    {"CP1004", &kDos},
    {"CP1125", &kDos},
    {"MIK", &kDos},
    {"CWI", &kDos},
    {"KOI8-R", &kCyrillic},
    {"KOI8-U", &kCyrillic},
    {"KOI8-RU", &kCyrillic},
    {"KOI8-T", &kCyrillic},
    {"KOI8", &kCyrillic},
    {"PT154", &kCyrillic},
    {"RK1048", &kCyrillic},
    {"ECMA-CYRILLIC", &kCyrillic},
    {"GOST_19768-74", &kCyrillic},
    {"MACINTOSH", &kMac},
    {"MAC-CENTRALEUROPE", &kMac},
    {"MAC-CYRILLIC", &kMac},
    {"CP10007", &kMac},
    {"MAC-IS", &kMac},
    {"MAC-SAMI", &kMac},
    {"CP901", &kAix},
    {"CP902", &kAix},
    {"CP904", &kAix},
    {"CP922", &kAix},
    {"CP1008", &kAix},
    {"CP1046", &kAix},
    {"CP1124", &kAix},
    {"CP1129", &kAix},
    {"CP1133", &kAix},
    {"CP1162", &kAix},
    {"CP1163", &kAix},
    {"CP4909", &kAix},
    {"CP5347", &kAix},
    {"ARMSCII-8", &kOther},
    {"GEORGIAN-ACADEMY", &kOther},
    {"GEORGIAN-PS", &kOther},
    {"ISIRI-3342", &kOther},
    {"HP-ROMAN8", &kOther},
    {"HP-ROMAN9", &kOther},
    {"HP-TURKISH8", &kOther},
    {"HP-GREEK8", &kOther},
    {"DEC-MCS", &kOther},
    {"IEC_P27-1", &kOther},
    {"ISO_10367-BOX", &kOther},
    {"ISO-IR-197", &kOther},
    {"ISO-IR-209", &kOther},
    {"WIN-SAMI-2", &kOther},
});

// Pages named for one language, with the letters beyond ASCII that the language cannot do
// without. glibc's table of such a page may lack some (its MAC-IS has Đ and đ where
// Apple's Icelandic page has Ð and ð, and no Ý or ý at all); the user would be shown wrong
// characters, so such a table is refused. A table that holds them all is accepted.
struct LanguageLetters {
    std::string_view page;  // the catalogue's name
    std::string_view language;
    std::u16string_view letters;
};

constexpr auto kLanguageLetters = std::to_array<LanguageLetters>({
    {"MAC-IS", GLYPHORA_TRANSLATE_NOOP3("CodePages", "Icelandic", "as in: the Icelandic letters"),
     u"ÁáÐðÉéÍíÓóÚúÝýÞþÆæÖö"},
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
// accepts, until it returns false; a page that glibc has but could not open ends the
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
    // glibc's iconv_open keeps only the letters, digits and "_-.,:" of a name, and takes the
    // locale's character set for a name left empty ("", "!!!"); what follows a "/" are
    // iconv's options, not part of a page's name.
    const bool named = std::any_of(name.begin(), name.end(), IsAsciiLetterOrDigit<char>);
    if (!named || name.find('/') != std::string_view::npos) {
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

std::span<const PageFamily* const> PageFamilies() {
    return kFamilies;
}

const PageFamily& CodePageFamily(std::string_view name) {
    const std::span<const std::string_view> locale = LocaleCodePages();
    if (std::find(locale.begin(), locale.end(), name) != locale.end()) {
        return kWindows;
    }
    const auto* listed =
        std::find_if(kOtherPages.begin(), kOtherPages.end(),
                     [&](const CataloguedPage& page) { return page.name == name; });
    return listed != kOtherPages.end() ? *listed->family : kOther;
}

std::optional<UnopenedPage> ForEachAcceptedCodePage(
    const std::function<bool(const CodePage&)>& visit) {
    return ForEachAcceptedTable([&](std::string_view name, const ByteTable& table) {
        return visit(CodePage::FromTable(std::string(name), table));
    });
}

}  // namespace glyphora
