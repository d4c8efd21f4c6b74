// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floors of the command line's two streaming conversions: what a plain loop over the
// bytes reaches on this machine, checking nothing and taking ASCII codes.
//
//   glyphora_stream_floor encode        standard input's bytes as "72 105 ...", each byte
//                                       looked up in a table of its decimal text and a blank
//   glyphora_stream_floor decode PAGE   standard input's numbers, read with std::from_chars,
//                                       as the UTF-8 of their characters in code page PAGE
//
// Both read 1 MiB at a time and write what each slice gives.

#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "codepage/code_page_catalog.h"
#include "codepage/utf8.h"

namespace {

constexpr std::size_t kSlice = std::size_t{1} << 20;

// What one byte or one code turns into: up to four bytes, copied whole.
struct Piece {
    std::array<char, 4> bytes{};
    std::size_t size = 0;
};

void WriteAll(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, data, size);
        if (written <= 0) {
            return;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

int Encode() {
    std::array<Piece, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        const std::string text = std::to_string(byte) + ' ';
        std::memcpy(table[byte].bytes.data(), text.data(), text.size());
        table[byte].size = text.size();
    }
    std::vector<char> in(kSlice);
    std::vector<char> out(kSlice * 4);
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, in.data(), in.size());
        if (got <= 0) {
            return 0;
        }
        char* o = out.data();
        for (ssize_t i = 0; i < got; ++i) {
            const Piece& piece = table[static_cast<unsigned char>(in[static_cast<std::size_t>(i)])];
            std::memcpy(o, piece.bytes.data(), 4);
            o += piece.size;
        }
        WriteAll(out.data(), static_cast<std::size_t>(o - out.data()));
    }
}

int Decode(const char* pageName) {
    glyphora::OpenedPage opened = glyphora::OpenCodePage(pageName);
    const auto* page = std::get_if<glyphora::CodePage>(&opened);
    if (page == nullptr) {
        std::fprintf(stderr, "glyphora_stream_floor: no page %s\n", pageName);
        return 2;
    }
    std::array<Piece, 256> table{};
    for (unsigned code = 0; code < 256; ++code) {
        std::string utf8;
        const char16_t ch = page->Chr(static_cast<glyphora::Code>(code));
        glyphora::AppendAsUtf8(glyphora::TextView(&ch, 1), utf8);
        std::memcpy(table[code].bytes.data(), utf8.data(), utf8.size());
        table[code].size = utf8.size();
    }
    std::vector<char> in(kSlice + 64);
    std::vector<char> out(kSlice * 2);
    std::size_t kept = 0;  // a number cut off by the end of the last slice
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, in.data() + kept, kSlice);
        const bool atEnd = got <= 0;
        const char* p = in.data();
        const char* const end = in.data() + kept + (atEnd ? 0 : got);
        char* o = out.data();
        for (;;) {
            while (p != end && *p == ' ') {
                ++p;
            }
            unsigned value = 0;
            const auto [next, error] = std::from_chars(p, end, value);
            if (error != std::errc() || (next == end && !atEnd)) {
                break;
            }
            const Piece& piece = table[std::min(value, 255U)];
            std::memcpy(o, piece.bytes.data(), 4);
            o += piece.size;
            p = next;
        }
        WriteAll(out.data(), static_cast<std::size_t>(o - out.data()));
        if (atEnd) {
            return 0;
        }
        kept = static_cast<std::size_t>(end - p);
        std::memmove(in.data(), p, kept);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "encode" && argc == 2) {
        return Encode();
    }
    if (mode == "decode" && argc == 3) {
        return Decode(argv[2]);
    }
    std::fprintf(stderr, "usage: glyphora_stream_floor encode | decode PAGE\n");
    return 2;
}
