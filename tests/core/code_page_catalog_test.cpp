// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "codepage/byte_table.h"
#include "codepage/code_page_catalog.h"
#include "codepage/locale_code_page.h"
#include "codepage/utf8.h"
#include "test_support.h"

namespace glyphora {
namespace {

// Checks which code page names the program opens, under which canonical name, and why it refuses
// others. A name goes through OpenCodePage, and NameOf and Reason flatten the outcome into one
// string, so that a page and a refusal are compared in the same way. The accepted list is built at
// the first call and then shared by the tests, which only read it. The last test leaves names
// aside and gives hand-made byte tables to FindPageFault.
const std::vector<std::string>& Accepted() {
    static const std::vector<std::string> accepted = AcceptedCodePages();
    return accepted;
}

// Why a page was refused, in short: "unknown", "multi-byte at 0xC2", "byte 0x04 is U+009C",
// "lacks Icelandic ÐðÝý".
std::string Reason(const PageRefusal& refusal) {
    // For a one-byte value each of the three texts below stays under 30 characters, and snprintf
    // cuts at the size it is given.
    char byte[64];
    if (const auto* fault = std::get_if<PageFault>(&refusal.reason)) {
        if (fault->reason == PageFault::Reason::MultiByte) {
            std::snprintf(byte, sizeof byte, "multi-byte at 0x%02X", fault->byte);
        } else if (fault->meaning.kind == ByteMeaning::Kind::Character) {
            std::snprintf(byte, sizeof byte, "byte 0x%02X is U+%04X", fault->byte,
                          static_cast<unsigned>(fault->meaning.ch));
        } else {
            std::snprintf(byte, sizeof byte, "byte 0x%02X is undefined", fault->byte);
        }
        return byte;
    }
    if (const auto* lack = std::get_if<PageRefusal::LacksLetters>(&refusal.reason)) {
        std::string letters;
        // AppendAsUtf8 adds to the string it gets, so letters starts empty. As UTF-8 the result
        // can be compared with the literals in the table of refusals.
        AppendAsUtf8(lack->missing, letters);
        return "lacks " + std::string(lack->language) + " " + letters;
    }
    // Whatever is neither a byte fault nor a lack of letters is reported as an unknown name.
    return "unknown";
}

// The prefix keeps a refusal from passing for a page's name, and a failed comparison then prints
// the reason as well.
std::string NameOf(const OpenedPage& opened) {
    return std::holds_alternative<CodePage>(opened)
               ? std::get<CodePage>(opened).Name()
               : "refused: " + Reason(std::get<PageRefusal>(opened));
}

TEST(AcceptedCodePages, HoldTheLocalePagesAndTheCommonOthers) {
    for (const std::string_view name : LocaleCodePages()) {
        EXPECT_NE(std::find(Accepted().begin(), Accepted().end(), name), Accepted().end()) << name;
    }
    for (const char* name : {"CP437", "CP850", "CP852", "CP866", "CP1125", "KOI8-R", "KOI8-U",
                             "ISO-8859-1", "ISO-8859-2", "ISO-8859-5", "ISO-8859-11", "ISO-8859-16",
                             "MACINTOSH", "MAC-CYRILLIC", "PT154"}) {
        EXPECT_NE(std::find(Accepted().begin(), Accepted().end(), name), Accepted().end()) << name;
    }
}

// Two catalogue names for one page would leave its aliases to whichever comes first.
TEST(AcceptedCodePages, AreDistinctPagesThatOpenUnderTheirOwnName) {
    std::vector<ByteTable> tables;
    for (const std::string& name : Accepted()) {
        EXPECT_EQ(NameOf(OpenCodePage(name)), name);
        const ByteTable table = ReadByteTable(name).value();
        // The table is looked for among the earlier ones before it is added, or it would find
        // itself.
        EXPECT_EQ(std::find(tables.begin(), tables.end(), table), tables.end())
            << name << " repeats another page";
        tables.push_back(table);
    }
}

// The pages that --all-pages goes through are those that --code-page opens.
TEST(ForEachAcceptedCodePage, GivesTheAcceptedPagesInOrderAsOpenedByName) {
    std::vector<std::string> visited;
    ForEachAcceptedCodePage([&](const CodePage& page) {
        visited.push_back(page.Name());
        // std::get throws if the name that the page gives itself is refused, which fails the test
        // as well.
        const CodePage opened = std::get<CodePage>(OpenCodePage(page.Name()));
        // An int counts the codes, as the counter must reach 256 to end the loop.
        for (int code = 0; code < 256; ++code) {
            EXPECT_EQ(page.Chr(static_cast<Code>(code)), opened.Chr(static_cast<Code>(code)))
                << page.Name() << " code " << code;
        }
        return true;
    });
    EXPECT_EQ(visited, Accepted());
    visited.clear();
    ForEachAcceptedCodePage([&](const CodePage& page) {
        visited.push_back(page.Name());
        // The size is read after the page is added: it is 1, 2 and then 3, so the third call
        // returns false and no fourth page may follow.
        return visited.size() < 3;
    });
    EXPECT_EQ(visited.size(), 3U) << "stops when asked";
}

struct Alias {
    const char* asked;
    const char* canonical;
};

// GoogleTest finds PrintTo by the type of its argument and shows the asked name in place of the
// object's raw bytes.
void PrintTo(const Alias& a, std::ostream* os) {
    *os << a.asked;
}

class Aliases : public testing::TestWithParam<Alias> {};

TEST_P(Aliases, OpenUnderTheCanonicalName) {
    EXPECT_EQ(NameOf(OpenCodePage(GetParam().asked)), GetParam().canonical) << GetParam().asked;
}

INSTANTIATE_TEST_SUITE_P(
    Names, Aliases,
    testing::Values(Alias{"cp1251", "windows-1251"}, Alias{"CP1251", "windows-1251"},
                    Alias{"WINDOWS-1251", "windows-1251"}, Alias{"Windows-1251", "windows-1251"},
                    Alias{"MS-CYRL", "windows-1251"}, Alias{"latin1", "ISO-8859-1"},
                    Alias{"ISO_8859-1:1987", "ISO-8859-1"}, Alias{"l2", "ISO-8859-2"},
                    Alias{"koi8r", "KOI8-R"}, Alias{"IBM866", "CP866"}, Alias{"866", "CP866"},
                    Alias{"ibm437", "CP437"}, Alias{"mac", "MACINTOSH"},
                    Alias{"MacUkrainian", "MAC-CYRILLIC"}, Alias{"ruscii", "CP1125"},
                    Alias{"ascii", "US-ASCII"}, Alias{"tis620", "TIS-620"}));

// The reason is given in the exact words of Reason(), as the two are compared as strings.
struct Refused {
    const char* name;
    const char* reason;
};

void PrintTo(const Refused& r, std::ostream* os) {
    *os << r.name;
}

class Refusals : public testing::TestWithParam<Refused> {};

TEST_P(Refusals, SayWhichPageAndWhy) {
    const OpenedPage opened = OpenCodePage(GetParam().name);
    // ASSERT leaves the test here if the page did open, as std::get on the next line would throw.
    ASSERT_TRUE(std::holds_alternative<PageRefusal>(opened)) << GetParam().name;
    const auto& refusal = std::get<PageRefusal>(opened);
    // The refusal carries the name as it was asked, not a canonical spelling: "cp932" stays
    // "cp932".
    EXPECT_EQ(refusal.name, GetParam().name);
    EXPECT_EQ(Reason(refusal), GetParam().reason);
}

// The byte named is the first at fault. In UTF-8 the bytes from 0x80 to 0xC1 begin no character,
// and 0xC2 is the first that needs another byte after it. IBM037 is an EBCDIC page that agrees
// with ASCII from 0x00 to 0x03, so its fault is at 0x04.
INSTANTIATE_TEST_SUITE_P(
    Names, Refusals,
    testing::Values(
        Refused{"no-such-page", "unknown"},
        // An empty name would otherwise be the locale's character set.
        Refused{"", "unknown"}, Refused{"UTF-8", "multi-byte at 0xC2"},
        Refused{"cp932", "multi-byte at 0x81"}, Refused{"GB18030", "multi-byte at 0x81"},
        Refused{"UTF-16", "multi-byte at 0x00"}, Refused{"IBM037", "byte 0x04 is U+009C"},
        Refused{"VISCII", "byte 0x02 is U+1EB2"}, Refused{"CP864", "byte 0x25 is U+066A"},
        // glibc's table has Đ and đ for Ð and ð, and neither Ý nor ý.
        Refused{"MAC-IS", "lacks Icelandic ÐðÝý"}, Refused{"macis", "lacks Icelandic ÐðÝý"}));

// Every name of glibc that the program accepts is shown by a catalogue name, so
// that the catalogue misses no page and --list-code-pages names them all.
TEST(OpenCodePage, NamesEveryAcceptedIconvPageFromTheCatalogue) {
    const std::vector<std::string> names = IconvNames();
    for (const std::string& name : names) {
        const OpenedPage opened = OpenCodePage(name);
        // Refused names are passed over; a name that opens must lead to a page in the accepted
        // list.
        if (const auto* page = std::get_if<CodePage>(&opened)) {
            EXPECT_NE(std::find(Accepted().begin(), Accepted().end(), page->Name()),
                      Accepted().end())
                << name << " is shown as " << page->Name();
        }
    }
    // With no names the loop above would check nothing and still pass.
    EXPECT_GT(names.size(), 100U);
}

TEST(FindPageFault, MultiByteBeforeAsciiAndTheFirstByteOfEach) {
    using Kind = ByteMeaning::Kind;
    ByteTable ascii;
    for (unsigned b = 0; b < 256; ++b) {
        // The upper half gets characters far from ASCII, such as U+0480 for 0x80, so that this
        // table has no fault to begin with.
        ascii[b] = {Kind::Character, b < 128 ? b : 0x400 + b};
    }
    EXPECT_FALSE(FindPageFault(ascii));
    ByteTable table = ascii;
    table[0xA0] = {Kind::Undefined, 0};
    EXPECT_FALSE(FindPageFault(table)) << "undefined bytes are allowed";
    // Two ASCII bytes are now wrong, 0x41 by another character and 0x42 by none; the lower one is
    // reported.
    table[0x41] = {Kind::Character, 0x391};
    table[0x42] = {Kind::Undefined, 0};
    EXPECT_EQ(FindPageFault(table),
              (PageFault{PageFault::Reason::NotAscii, 0x41, {Kind::Character, 0x391}}));
    // With 0x41 mended, the faults left are 0x42 and 0x7F, and again the lower one counts.
    table[0x7F] = {Kind::Undefined, 0};
    table[0x41] = {Kind::Character, 0x41};
    EXPECT_EQ(FindPageFault(table),
              (PageFault{PageFault::Reason::NotAscii, 0x42, {Kind::Undefined, 0}}));
    // Both partial bytes lie above the ASCII fault still at 0x42, yet 0xF0 is reported: a
    // multi-byte page is named as such before its ASCII half is judged.
    table[0xF0] = {Kind::Partial, 0};
    table[0xF1] = {Kind::Partial, 0};
    EXPECT_EQ(FindPageFault(table),
              (PageFault{PageFault::Reason::MultiByte, 0xF0, {Kind::Partial, 0}}));
}

}  // namespace
}  // namespace glyphora
