// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// make_built_in_tables OUTPUT.cpp
// Writes the tables of the catalogue's pages, as this machine's glibc reads them, as the C++
// source of BuiltInTableNames and BuiltInTables (built_in_tables.h).

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "codepage/byte_table.h"
#include "codepage/page_catalogue.h"

namespace {

using glyphora::ByteMeaning;
using glyphora::ByteTable;

int Fail(const std::string& message) {
    std::cerr << "make_built_in_tables: " << message << '\n';
    return 1;
}

std::string Entry(const ByteMeaning& meaning) {
    switch (meaning.kind) {
        case ByteMeaning::Kind::Undefined:
            return "kUndefined";
        case ByteMeaning::Kind::Partial:
            return "kPartial";
        case ByteMeaning::Kind::Character:
            break;
    }
    char text[16];
    std::snprintf(text, sizeof text, "C(0x%X)", static_cast<unsigned>(meaning.ch));
    return text;
}

void WriteTable(const ByteTable& table, std::ostream& out) {
    out << "    ByteTable{{";
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        out << (byte % 8 == 0 ? "\n        " : " ") << Entry(table[byte]) << ',';
    }
    out << "\n    }},\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        return Fail("usage: make_built_in_tables OUTPUT.cpp");
    }
    const std::vector<glyphora::CataloguedPage>& pages = glyphora::CataloguedPages();
    std::vector<std::optional<ByteTable>> tables;
    for (const glyphora::CataloguedPage& page : pages) {
        int error = 0;
        tables.push_back(glyphora::ReadByteTable(page.name, &error));
        // A page that glibc does not know is left out; one that it could not open is no
        // table to build the program with.
        if (!tables.back() && error != EINVAL) {
            return Fail("cannot open " + std::string(page.name) + ": " + std::strerror(error));
        }
    }
    std::ofstream out(argv[1]);
    out << "// Made by make_built_in_tables from the glibc of the machine that built it.\n"
           "#include \"codepage/built_in_tables.h\"\n\n"
           "#include <array>\n\n"
           "namespace glyphora {\n"
           "namespace {\n\n"
           "using Kind = ByteMeaning::Kind;\n"
           "constexpr ByteMeaning C(char32_t ch) { return {Kind::Character, ch}; }\n"
           "// A build's pages need not have either.\n"
           "[[maybe_unused]] constexpr ByteMeaning kUndefined{Kind::Undefined, 0};\n"
           "[[maybe_unused]] constexpr ByteMeaning kPartial{Kind::Partial, 0};\n\n"
        << "constexpr std::array<std::string_view, " << pages.size() << "> kNames{\n";
    for (const glyphora::CataloguedPage& page : pages) {
        out << "    \"" << page.name << "\",\n";
    }
    // The tables hold no address, so that they stay in read-only memory that no relocation
    // touches at start-up, and only a page's own is read.
    out << "};\n\n"
        << "constexpr std::array<std::optional<ByteTable>, " << pages.size() << "> kTables{\n";
    for (std::size_t i = 0; i < pages.size(); ++i) {
        out << "    // " << pages[i].name << "\n";
        if (tables[i]) {
            WriteTable(*tables[i], out);
        } else {
            out << "    std::nullopt,\n";
        }
    }
    out << "};\n\n"
           "}  // namespace\n\n"
           "std::span<const std::string_view> BuiltInTableNames() {\n"
           "    return kNames;\n"
           "}\n\n"
           "std::span<const std::optional<ByteTable>> BuiltInTables() {\n"
           "    return kTables;\n"
           "}\n\n"
           "}  // namespace glyphora\n";
    out.close();
    if (!out) {
        return Fail(std::string("cannot write ") + argv[1]);
    }
    return 0;
}
