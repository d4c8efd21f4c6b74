// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codepage/utf8.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace glyphora {
namespace {

// How many units of UTF-16 `text` or UTF-8 `bytes` from `pos` on are ASCII, counted in
// blocks of 32 bytes so that the test runs on whole vectors; a few ASCII units at the end
// of the run may be left uncounted.
template <typename Unit>
std::size_t AsciiBlocks(std::basic_string_view<Unit> text, std::size_t pos) {
    using Value = std::make_unsigned_t<Unit>;
    constexpr std::size_t kBlock = 32 / sizeof(Unit);
    std::size_t end = pos;
    while (end + kBlock <= text.size()) {
        Value any = 0;
        for (std::size_t i = 0; i < kBlock; ++i) {
            any = static_cast<Value>(any | static_cast<Value>(text[end + i]));
        }
        if (any >= 0x80) {
            break;
        }
        end += kBlock;
    }
    return end - pos;
}

}  // namespace

Utf8Read AppendUtf8(std::string_view bytes, bool atEnd, Text& out) {
    // Never longer than the bytes; cut to length at the end.
    const std::size_t base = out.size();
    out.resize(base + bytes.size());
    char16_t* put = out.data() + base;
    const Utf8Read read = ReadUtf8(
        bytes, atEnd,
        [&](const unsigned char* run, std::size_t length) {
            for (std::size_t i = 0; i < length; ++i) {
                put[i] = run[i];
            }
            put += length;
        },
        [&](char32_t ch) {
            if (ch < 0x10000) {
                *put++ = static_cast<char16_t>(ch);
            } else {
                *put++ = static_cast<char16_t>(0xD800 + ((ch - 0x10000) >> 10));
                *put++ = static_cast<char16_t>(0xDC00 + ((ch - 0x10000) & 0x3FF));
            }
        });
    out.resize(static_cast<std::size_t>(put - out.data()));
    return read;
}

Utf8Read CheckUtf8(std::string_view bytes, bool atEnd) {
    // Codes are ASCII: whole blocks of it are passed over first.
    const std::size_t ascii = AsciiBlocks(bytes, 0);
    Utf8Read read = ReadUtf8(
        bytes.substr(ascii), atEnd, [](const unsigned char*, std::size_t) {}, [](char32_t) {});
    read.consumed += ascii;
    if (read.invalidAt) {
        *read.invalidAt += ascii;
    }
    return read;
}

void AppendAsUtf8(TextView text, std::string& out) {
    // At most three bytes for each unit; cut to length at the end.
    const std::size_t base = out.size();
    out.resize(base + text.size() * 3);
    char* put = out.data() + base;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Mostly ASCII, as codes are: whole blocks at a time while they are.
        const std::size_t ascii = AsciiBlocks(text, pos);
        for (std::size_t i = 0; i < ascii; ++i) {
            put[i] = static_cast<char>(text[pos + i]);
        }
        put += ascii;
        pos += ascii;
        if (pos == text.size()) {
            break;
        }
        const char16_t unit = text[pos];
        if (unit < 0x80) {
            *put++ = static_cast<char>(unit);
            ++pos;
            continue;
        }
        if (unit < 0x800) {
            *put++ = static_cast<char>(0xC0 | (unit >> 6));
            *put++ = static_cast<char>(0x80 | (unit & 0x3F));
            ++pos;
            continue;
        }
        char32_t ch = NextChar(text, pos);
        if (ch >= 0xD800 && ch <= 0xDFFF) {
            ch = 0xFFFD;
        }
        if (ch < 0x800) {
            *put++ = static_cast<char>(0xC0 | (ch >> 6));
        } else if (ch < 0x10000) {
            *put++ = static_cast<char>(0xE0 | (ch >> 12));
            *put++ = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        } else {
            *put++ = static_cast<char>(0xF0 | (ch >> 18));
            *put++ = static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
            *put++ = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        }
        *put++ = static_cast<char>(0x80 | (ch & 0x3F));
    }
    out.resize(static_cast<std::size_t>(put - out.data()));
}

}  // namespace glyphora
