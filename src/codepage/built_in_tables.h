// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "codepage/byte_table.h"

namespace glyphora {

// The tables of the catalogue's pages, read with ReadByteTable from the glibc of the machine
// that built the program (make_built_in_tables) and compiled in as constant data, so that no
// page of the catalogue needs a converter at run time: the names of CataloguedPages() in its
// order, and for each its table, or nothing where that glibc has no such page. A test
// compares them with the installed glibc's.
std::span<const std::string_view> BuiltInTableNames();
std::span<const std::optional<ByteTable>> BuiltInTables();

}  // namespace glyphora
