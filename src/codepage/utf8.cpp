// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codepage/utf8.h"

#include <cstdint>
#include <cstring>

namespace glyphora {
namespace {

// The bounds of the second byte after each kind of lead byte; the bytes after it are
// always 0x80 to 0xBF. Leads 0xE0, 0xED, 0xF0 and 0xF4 narrow the second byte so that
// overlong forms, surrogates and values above U+10FFFF are ill-formed.
struct Lead {
    unsigned char length;  // 0: starts nothing
    unsigned char low;
    unsigned char high;
};

constexpr Lead LeadOf(unsigned char byte) {
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {2, 0x80, 0xBF};
    }
    if (byte >= 0xE0 && byte <= 0xEF) {
        return {3, byte == 0xE0 ? std::uint8_t{0xA0} : std::uint8_t{0x80},
                byte == 0xED ? std::uint8_t{0x9F} : std::uint8_t{0xBF}};
    }
    if (byte >= 0xF0 && byte <= 0xF4) {
        return {4, byte == 0xF0 ? std::uint8_t{0x90} : std::uint8_t{0x80},
                byte == 0xF4 ? std::uint8_t{0x8F} : std::uint8_t{0xBF}};
    }
    return {0, 0, 0};
}

constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// How many units from `pos` on are ASCII, counted in blocks of 16 so that the test runs
// on whole vectors; a few ASCII units at the end of the run may be left uncounted.
std::size_t AsciiBlocks(TextView text, std::size_t pos) {
    constexpr std::size_t kBlock = 16;
    std::size_t end = pos;
    while (end + kBlock <= text.size()) {
        char16_t any = 0;
        for (std::size_t i = 0; i < kBlock; ++i) {
            any = static_cast<char16_t>(any | text[end + i]);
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
    const auto* const data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    // Never longer than the bytes; cut to length at the end.
    const std::size_t base = out.size();
    out.resize(base + size);
    char16_t* put = out.data() + base;
    std::size_t pos = 0;
    Utf8Read read;
    while (pos < size) {
        // Text is mostly ASCII: eight bytes at a time while they are.
        if (pos + 8 <= size) {
            std::uint64_t word;
            std::memcpy(&word, data + pos, sizeof word);
            if ((word & kHighBits) == 0) {
                for (int i = 0; i < 8; ++i) {
                    put[i] = data[pos + static_cast<std::size_t>(i)];
                }
                put += 8;
                pos += 8;
                continue;
            }
        }
        const unsigned char first = data[pos];
        if (first < 0x80) {
            *put++ = first;
            ++pos;
            continue;
        }
        // Two-byte characters, the letters of most alphabets, without the general path.
        if (first >= 0xC2 && first <= 0xDF && pos + 1 < size && (data[pos + 1] & 0xC0) == 0x80) {
            *put++ = static_cast<char16_t>((first & 0x1FU) << 6 | (data[pos + 1] & 0x3FU));
            pos += 2;
            continue;
        }
        const Lead lead = LeadOf(first);
        bool wellFormed = lead.length != 0;
        std::size_t available = 1;
        for (; wellFormed && available < lead.length && pos + available < size; ++available) {
            const unsigned char next = data[pos + available];
            wellFormed =
                available == 1 ? next >= lead.low && next <= lead.high : (next & 0xC0) == 0x80;
        }
        if (wellFormed && available < lead.length) {
            // Cut off by the end of the bytes.
            if (!atEnd) {
                break;
            }
            wellFormed = false;
        }
        if (!wellFormed) {
            read.invalidAt = pos;
            break;
        }
        char32_t ch = first & (0x7FU >> lead.length);
        for (std::size_t i = 1; i < lead.length; ++i) {
            ch = ch << 6 | (data[pos + i] & 0x3FU);
        }
        if (ch < 0x10000) {
            *put++ = static_cast<char16_t>(ch);
        } else {
            *put++ = static_cast<char16_t>(0xD800 + ((ch - 0x10000) >> 10));
            *put++ = static_cast<char16_t>(0xDC00 + ((ch - 0x10000) & 0x3FF));
        }
        pos += lead.length;
    }
    out.resize(static_cast<std::size_t>(put - out.data()));
    read.consumed = pos;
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
