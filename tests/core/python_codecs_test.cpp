// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every accepted code page, compared code by code with Python's codecs: an implementation
// independent of glibc's, generated from the vendors' own mapping files.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "codepage/byte_table.h"
#include "codepage/code_page_catalog.h"
#include "codepage/locale_code_page.h"
#include "test_support.h"

namespace glyphora {
namespace {

// What Python's codec makes of each byte.
constexpr char32_t kUndefined = 0xFFFFFFFF;
constexpr char32_t kSeveral = 0xFFFFFFFE;
using PythonTable = std::array<char32_t, 256>;

struct PythonCodec {
    std::string name;  // Python's own
    PythonTable table;
};

// Where glibc keeps an earlier reading of a vendor's table that the vendor has since
// revised; either reading is one the vendor gave.
struct KnownRevision {
    std::string_view page;
    unsigned code;
    char32_t here;
    char32_t vendor;
    std::string_view why;
};

constexpr auto kKnownRevisions = std::to_array<KnownRevision>({
    {"MACINTOSH", 0xC6, 0x0394, 0x2206,
     "one glyph, read by Apple's table as INCREMENT, by earlier tables as GREEK CAPITAL LETTER "
     "DELTA"},
    {"MACINTOSH", 0xF0, 0xE01E, 0xF8FF,
     "the Apple logo, which has no character of its own: each table gives it a private use "
     "position of its own"},
    {"MAC-CYRILLIC", 0xFF, 0x00A4, 0x20AC,
     "Apple's table replaced the currency sign with the euro sign when the euro came"},
});

// Python's names for pages that it knows by none of glibc's names for them.
constexpr auto kPythonNames = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"MAC-CENTRALEUROPE", "mac_latin2"},
    {"MAC-IS", "mac_iceland"},
});

std::string CodeText(unsigned code) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", code);
    return text;
}

std::string Hex(char32_t ch) {
    if (ch == kUndefined) {
        return "undefined";
    }
    if (ch == kSeveral) {
        return "several characters";
    }
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(ch));
    return text;
}

// Python's codec for each of `names` that it knows.
std::map<std::string, PythonCodec> PythonCodecs(const std::set<std::string>& names) {
    std::string command = "python3 '" GLYPHORA_PYTHON_CODEC_TABLES "'";
    for (const std::string& name : names) {
        EXPECT_EQ(name.find('\''), std::string::npos) << name;
        command += " '" + name + "'";
    }
    const std::optional<std::string> output = CommandOutput(command);
    EXPECT_TRUE(output) << command;
    std::map<std::string, PythonCodec> codecs;
    std::istringstream lines(output.value_or(""));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string name;
        PythonCodec codec;
        std::getline(fields, name, '\t');
        std::getline(fields, codec.name, '\t');
        for (char32_t& ch : codec.table) {
            std::string meaning;
            fields >> meaning;
            ch = meaning == "-"   ? kUndefined
                 : meaning == "+" ? kSeveral
                                  : static_cast<char32_t>(std::stoul(meaning, nullptr, 16));
        }
        EXPECT_TRUE(fields) << "cut short: " << line.substr(0, 80);
        codecs.emplace(name, codec);
    }
    return codecs;
}

TEST(PythonCodecs, AgreeWithEveryAcceptedPageButTheKnownRevisions) {
    const std::vector<std::string> accepted = AcceptedCodePages();
    // Each page's names: its own, glibc's others for the same table, and Python's.
    std::map<std::string, std::set<std::string>> namesOf;
    std::map<std::string, ByteTable> tables;
    for (const std::string& page : accepted) {
        tables.emplace(page, ReadByteTable(page).value());
        namesOf[page].insert(page);
    }
    for (const std::string& name : IconvNames()) {
        const std::optional<ByteTable> table = ReadByteTable(name);
        for (const auto& [page, pageTable] : tables) {
            if (table == pageTable) {
                namesOf[page].insert(name);
            }
        }
    }
    for (const auto& [page, pythonName] : kPythonNames) {
        namesOf[std::string(page)].insert(std::string(pythonName));
    }
    std::set<std::string> allNames;
    for (const auto& [page, names] : namesOf) {
        allNames.insert(names.begin(), names.end());
    }
    const std::map<std::string, PythonCodec> python = PythonCodecs(allNames);

    std::set<const KnownRevision*> revisionsSeen;
    std::vector<std::string> compared;
    std::vector<std::string> unknownToPython;
    for (const std::string& pageName : accepted) {
        std::map<std::string, const PythonTable*> codecs;
        for (const std::string& name : namesOf[pageName]) {
            if (const auto found = python.find(name); found != python.end()) {
                codecs.emplace(found->second.name, &found->second.table);
            }
        }
        if (codecs.empty()) {
            unknownToPython.push_back(pageName);
            continue;
        }
        compared.push_back(pageName);
        const ByteTable& iconvTable = tables.at(pageName);
        const CodePage page = std::get<CodePage>(OpenCodePage(pageName));
        for (const auto& [codecName, vendor] : codecs) {
            for (unsigned code = 0; code < 256; ++code) {
                const char32_t want = (*vendor)[code];
                // Where the vendor has a character, the page shows that one; where it has
                // none, neither has the page, but for codes 0x80 to 0x9F that glibc
                // leaves undefined too, which read as the C1 controls of their numbers.
                const bool c1 = code >= 0x80 && code <= 0x9F && want == kUndefined &&
                                iconvTable[code].kind == ByteMeaning::Kind::Undefined &&
                                page.Chr(static_cast<Code>(code)) == code;
                const char32_t here = page.Defined(static_cast<Code>(code))
                                          ? page.Chr(static_cast<Code>(code))
                                          : kUndefined;
                if (here == want || c1) {
                    continue;
                }
                const auto* known = std::find_if(kKnownRevisions.begin(), kKnownRevisions.end(),
                                                 [&](const KnownRevision& r) {
                                                     return r.page == pageName && r.code == code &&
                                                            r.here == here && r.vendor == want;
                                                 });
                if (known != kKnownRevisions.end()) {
                    revisionsSeen.insert(known);
                    continue;
                }
                ADD_FAILURE() << pageName << " code " << CodeText(code) << ": " << Hex(here)
                              << ", Python's " << codecName << " " << Hex(want);
            }
        }
    }
    for (const KnownRevision& revision : kKnownRevisions) {
        EXPECT_TRUE(revisionsSeen.count(&revision))
            << revision.page << " code " << CodeText(revision.code)
            << " is listed as a known revision but agrees now: take it off the list";
    }
    // Python knows the pages that locales choose: a run that compared none of them proves
    // nothing.
    for (const std::string_view page : LocaleCodePages()) {
        EXPECT_NE(std::find(compared.begin(), compared.end(), page), compared.end())
            << page << " was not compared";
    }
    std::cout << "compared " << compared.size() << " of " << accepted.size()
              << " accepted pages with Python's codecs, " << kKnownRevisions.size()
              << " known revisions; not known to Python:";
    for (const std::string& page : unknownToPython) {
        std::cout << ' ' << page;
    }
    std::cout << '\n';
}

}  // namespace
}  // namespace glyphora
