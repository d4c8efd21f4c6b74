// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ostream>

#include "codepage/built_in_tables.h"
#include "codepage/byte_table.h"
#include "codepage/code_page_catalog.h"
#include "codepage/page_catalogue.h"

namespace glyphora {

// For the failures: kind 0 is a character, 1 undefined, 2 partial.
void PrintTo(const ByteMeaning& meaning, std::ostream* os) {
    *os << "kind " << static_cast<int>(meaning.kind) << " U+" << std::hex
        << static_cast<unsigned>(meaning.ch);
}

namespace {

// The tables compiled into the program are those that the glibc of the machine that built it
// read. The installed glibc must read every page of the catalogue the same, byte for byte,
// and lack the same pages: where it does not (an update of glibc, another release), this
// fails until the program is built again on this machine.
TEST(BuiltInTables, AreWhatTheInstalledGlibcReads) {
    const std::span<const std::string_view> names = BuiltInTableNames();
    const std::span<const std::optional<ByteTable>> tables = BuiltInTables();
    const std::vector<CataloguedPage>& catalogue = CataloguedPages();
    ASSERT_EQ(names.size(), catalogue.size());
    ASSERT_EQ(tables.size(), names.size());
    std::size_t held = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view name = names[i];
        EXPECT_EQ(name, catalogue[i].name) << "the catalogue's order";
        int error = 0;
        const std::optional<ByteTable> installed = ReadByteTable(name, &error);
        ASSERT_TRUE(installed || error == EINVAL) << name << ": " << std::strerror(error);
        ASSERT_EQ(tables[i].has_value(), installed.has_value())
            << name << (installed ? " is new in the installed glibc" : " is gone from it");
        if (!installed) {
            continue;
        }
        ++held;
        for (std::size_t byte = 0; byte < installed->size(); ++byte) {
            EXPECT_EQ((*tables[i])[byte], (*installed)[byte])
                << name << " byte " << byte << ": built in, and read from the installed glibc";
        }
    }
    EXPECT_GT(held, 90U) << "the pages that glibc has";
}

// The repair and the tests of the pages take a page's table by its name.
TEST(CataloguedTable, IsTheBuiltInTableOfTheCataloguesName) {
    const std::span<const std::string_view> names = BuiltInTableNames();
    const auto at = static_cast<std::size_t>(std::find(names.begin(), names.end(), "windows-1251") -
                                             names.begin());
    ASSERT_LT(at, names.size());
    EXPECT_EQ(CataloguedTable("windows-1251"), &*BuiltInTables()[at]);
    EXPECT_EQ(CataloguedTable("Windows-1251"), &*BuiltInTables()[at]);
    EXPECT_EQ(CataloguedTable("cp1251"), nullptr) << "an alias is iconv's";
    EXPECT_EQ(CataloguedTable("no-such-page"), nullptr);
}

}  // namespace
}  // namespace glyphora
