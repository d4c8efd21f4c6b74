// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <iconv.h>

#include <array>
#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

#include "codepage/byte_table.h"
#include "test_support.h"

namespace glyphora {
namespace {

using Kind = ByteMeaning::Kind;

// Every name that `iconv -l` lists, without its "//".
std::vector<std::string> EveryIconvName() {
    std::vector<std::string> names;
    std::istringstream listed(CommandOutput("iconv -l").value_or(""));
    for (std::string word; listed >> word;) {
        if (const std::size_t end = word.find("//"); end != std::string::npos) {
            names.push_back(word.substr(0, end));
        }
    }
    return names;
}

// What `byte` means to a converter opened for it alone, into UTF-32LE, and flushed: the way
// of reading a page that the table must agree with, however it is read.
ByteMeaning Alone(const std::string& name, unsigned byte) {
    iconv_t cd = iconv_open("UTF-32LE", name.c_str());
    char in = static_cast<char>(byte);
    char* inPtr = &in;
    std::size_t inLeft = 1;
    std::array<unsigned char, 16> out{};
    char* outPtr = reinterpret_cast<char*>(out.data());
    std::size_t outLeft = out.size();
    const int stopped =
        iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == std::size_t(-1) ? errno : 0;
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    iconv_close(cd);
    const std::size_t written = out.size() - outLeft;
    if (stopped == EILSEQ && written == 0) {
        return {Kind::Undefined, 0};
    }
    if (stopped != 0 || written != 4) {
        return {Kind::Partial, 0};
    }
    char32_t ch = 0;
    for (int i = 3; i >= 0; --i) {
        ch = ch << 8 | out[static_cast<std::size_t>(i)];
    }
    return {Kind::Character, ch};
}

// The table is read a run of bytes at a time; pages that keep a state from byte to byte
// (combining marks, shifts, multi-byte sequences) must come out as their bytes alone do.
TEST(ReadByteTable, AgreesWithEachByteAloneOnEveryPageTheCLibraryLists) {
    const std::vector<std::string> names = EveryIconvName();
    ASSERT_GT(names.size(), 100U) << "iconv -l listed too few pages";
    for (const std::string& name : names) {
        const std::optional<ByteTable> table = ReadByteTable(name);
        iconv_t opened = iconv_open("UTF-32LE", name.c_str());
        ASSERT_EQ(table.has_value(), opened != reinterpret_cast<iconv_t>(-1)) << name;
        if (!table) {
            continue;
        }
        iconv_close(opened);
        for (unsigned byte = 0; byte < 256; ++byte) {
            EXPECT_EQ((*table)[byte], Alone(name, byte)) << name << " byte " << byte;
        }
    }
}

}  // namespace
}  // namespace glyphora
