// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codepage/code_page_catalog.h"

#include <algorithm>
#include <array>
#include <span>

#include "codepage/byte_table.h"
#include "codepage/locale_code_page.h"

namespace glyphora {
namespace {

// The canonical name of every page that the C library may convert and the program accepts,
// besides the pages that locales choose: one name per distinct page, the name most people
// know it by. Any other name that iconv gives the same page is an alias of it, found by
// comparing the pages' bytes, so no list of aliases is kept here.
constexpr auto kOtherPages = std::to_array<std::string_view>({
    // ISO 8859 and its relatives.
    "ISO-8859-1",
    "ISO-8859-2",
    "ISO-8859-3",
    "ISO-8859-4",
    "ISO-8859-5",
    "ISO-8859-6",
    "ISO-8859-7",
    "ISO-8859-8",
    "ISO-8859-9",
    "ISO-8859-9E",
    "ISO-8859-10",
    "ISO-8859-11",
    "ISO-8859-13",
    "ISO-8859-14",
    "ISO-8859-15",
    "ISO-8859-16",
    "TIS-620",
    "US-ASCII",
    // DOS and OS/2.
    "CP437",
    "CP737",
    "CP770",
    "CP771",
    "CP772",
    "CP773",
    "CP774",
    "CP775",
    "CP850",
    "CP851",
    "CP852",
    "CP855",
    "CP857",
    "CP858",
    "CP860",
    "CP861",
    "CP862",
    "CP863",
    "CP865",
    "CP866",
    "CP866NAV",
    "CP868",
    "CP869",
    "CP1004",
    "CP1125",
    "MIK",
    "CWI",
    // Cyrillic.
    "KOI8-R",
    "KOI8-U",
    "KOI8-RU",
    "KOI8-T",
    "KOI8",
    "PT154",
    "RK1048",
    "ECMA-CYRILLIC",
    "GOST_19768-74",
    // Apple.
    "MACINTOSH",
    "MAC-CENTRALEUROPE",
    "MAC-CYRILLIC",
    "CP10007",
    "MAC-IS",
    "MAC-SAMI",
    // IBM's AIX pages.
    "CP901",
    "CP902",
    "CP904",
    "CP922",
    "CP1008",
    "CP1046",
    "CP1124",
    "CP1129",
    "CP1133",
    "CP1162",
    "CP1163",
    "CP4909",
    "CP5347",
    // Others.
    "ARMSCII-8",
    "GEORGIAN-ACADEMY",
    "GEORGIAN-PS",
    "ISIRI-3342",
    "HP-ROMAN8",
    "HP-ROMAN9",
    "HP-TURKISH8",
    "HP-GREEK8",
    "DEC-MCS",
    "IEC_P27-1",
    "ISO_10367-BOX",
    "ISO-IR-197",
    "ISO-IR-209",
    "WIN-SAMI-2",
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
        all.insert(all.end(), kOtherPages.begin(), kOtherPages.end());
        return all;
    }();
    return catalogue;
}

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return UpperAscii(x) == UpperAscii(y); });
}

std::string Upper(std::string_view name) {
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(), UpperAscii);
    return upper;
}

// The catalogue's name for the page of `table`; the name as asked for, in capitals, for a
// page the catalogue does not hold.
std::string CanonicalName(std::string_view asked, const ByteTable& table) {
    for (const std::string_view candidate : Catalogue()) {
        if (ReadByteTable(candidate) == table) {
            return std::string(candidate);
        }
    }
    return Upper(asked);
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

// The table of the catalogue's page `name`, when the program accepts it.
std::optional<ByteTable> AcceptedTable(std::string_view name) {
    std::optional<ByteTable> table = ReadByteTable(name);
    if (table && (FindPageFault(*table) || MissingLetters(name, *table))) {
        table.reset();
    }
    return table;
}

}  // namespace

OpenedPage OpenCodePage(std::string_view name) {
    // An empty name would make iconv take the locale's character set.
    const std::optional<ByteTable> table = name.empty() ? std::nullopt : ReadByteTable(name);
    if (!table) {
        return PageRefusal{std::string(name), PageRefusal::Unknown{}};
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

std::vector<std::string> AcceptedCodePages() {
    std::vector<std::string> accepted;
    for (const std::string_view name : Catalogue()) {
        if (AcceptedTable(name)) {
            accepted.emplace_back(name);
        }
    }
    return accepted;
}

void ForEachAcceptedCodePage(const std::function<bool(const CodePage&)>& visit) {
    for (const std::string_view name : Catalogue()) {
        if (const std::optional<ByteTable> table = AcceptedTable(name);
            table && !visit(CodePage::FromTable(std::string(name), *table))) {
            return;
        }
    }
}

}  // namespace glyphora
