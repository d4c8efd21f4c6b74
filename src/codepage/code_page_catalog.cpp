// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codepage/code_page_catalog.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <span>
#include <utility>

#include "codepage/ascii.h"
#include "codepage/built_in_tables.h"
#include "codepage/byte_table.h"
#include "codepage/locale_code_page.h"
#include "codepage/translatable.h"

namespace glyphora {
namespace {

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

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

// The catalogue's name for the page of `table`; the name as asked for, in capitals, for a
// page the catalogue does not hold.
std::string CanonicalName(std::string_view asked, const ByteTable& table) {
    const std::span<const std::optional<ByteTable>> tables = BuiltInTables();
    const auto same = std::find(tables.begin(), tables.end(), table);
    if (same != tables.end()) {
        return std::string(BuiltInTableNames()[static_cast<std::size_t>(same - tables.begin())]);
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

// A page of the catalogue: its canonical name and its built-in table, which is nothing where
// the build's glibc lacked the page.
struct BuiltInPage {
    std::string_view name;
    const std::optional<ByteTable>* table;
};

// The page that the catalogue calls `name` in any case; nothing for a name it does not hold.
std::optional<BuiltInPage> FindBuiltInPage(std::string_view name) {
    const std::span<const std::string_view> names = BuiltInTableNames();
    const auto listed = std::find_if(names.begin(), names.end(),
                                     [&](std::string_view c) { return SameName(c, name); });
    if (listed == names.end()) {
        return std::nullopt;
    }
    return BuiltInPage{*listed, &BuiltInTables()[static_cast<std::size_t>(listed - names.begin())]};
}

// The page of `table`, called `canonical`, or why it cannot serve; `asked` is its name as it
// was asked for.
OpenedPage CheckedPage(std::string_view asked, std::string canonical, const ByteTable& table) {
    if (const std::optional<PageFault> fault = FindPageFault(table)) {
        return PageRefusal{std::string(asked), *fault};
    }
    if (auto lack = MissingLetters(canonical, table)) {
        return PageRefusal{std::string(asked), std::move(*lack)};
    }
    return CodePage::FromTable(std::move(canonical), table);
}

// Calls `visit` with the name and table of each page of the catalogue that the program
// accepts, until it returns false.
template <typename Visit>
void ForEachAcceptedTable(Visit visit) {
    const std::span<const std::string_view> names = BuiltInTableNames();
    const std::span<const std::optional<ByteTable>> tables = BuiltInTables();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::optional<ByteTable>& table = tables[i];
        if (table && !FindPageFault(*table) && !MissingLetters(names[i], *table) &&
            !visit(names[i], *table)) {
            break;
        }
    }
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
    // The catalogue's pages by their own names need no converter.
    if (const std::optional<BuiltInPage> builtIn = FindBuiltInPage(name)) {
        if (!*builtIn->table) {
            return PageRefusal{std::string(name), PageRefusal::Unknown{}};
        }
        return CheckedPage(name, std::string(builtIn->name), **builtIn->table);
    }
    int error = 0;
    const std::optional<ByteTable> table = ReadByteTable(name, &error);
    if (!table && error == EINVAL) {
        return PageRefusal{std::string(name), PageRefusal::Unknown{}};
    }
    if (!table) {
        return PageRefusal{std::string(name), PageRefusal::NotOpened{error}};
    }
    return CheckedPage(name, CanonicalName(name, *table), *table);
}

std::vector<std::string> AcceptedCodePages() {
    std::vector<std::string> accepted;
    ForEachAcceptedTable([&](std::string_view name, const ByteTable&) {
        accepted.emplace_back(name);
        return true;
    });
    return accepted;
}

void ForEachAcceptedCodePage(const std::function<bool(const CodePage&)>& visit) {
    ForEachAcceptedTable([&](std::string_view name, const ByteTable& table) {
        return visit(CodePage::FromTable(std::string(name), table));
    });
}

const ByteTable* CataloguedTable(std::string_view name) {
    const std::optional<BuiltInPage> builtIn = FindBuiltInPage(name);
    return builtIn && *builtIn->table ? &**builtIn->table : nullptr;
}

std::optional<CodePage> OpenLocaleCodePage() {
    for (const std::string_view name : {UserCodePage(), kFallbackCodePage}) {
        OpenedPage opened = OpenCodePage(name);
        if (auto* page = std::get_if<CodePage>(&opened)) {
            return std::move(*page);
        }
    }
    return std::nullopt;
}

}  // namespace glyphora
