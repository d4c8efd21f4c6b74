// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "codepage/text.h"

namespace glyphora {

struct Utf8Read {
    // The bytes read; when the input is not at its end, an incomplete character at the end
    // of `bytes` is left for the next call.
    std::size_t consumed = 0;
    // The offset in `bytes` of the first byte that starts no well-formed character.
    std::optional<std::size_t> invalidAt;

    bool operator==(const Utf8Read&) const = default;
};

namespace utf8 {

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

}  // namespace utf8

// Reads the UTF-8 `bytes`, stopping before the first ill-formed sequence (overlong forms,
// surrogates and code points above U+10FFFF included). `atEnd` says that no more bytes
// follow, so that a character cut off is ill-formed too. Runs of ASCII go to
// `ascii(const unsigned char* run, std::size_t length)`, every other character to
// `character(char32_t)`, in their order.
template <typename Ascii, typename Character>
Utf8Read ReadUtf8(std::string_view bytes, bool atEnd, Ascii&& ascii, Character&& character) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    const auto* const data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t pos = 0;
    Utf8Read read;
    // A well-formed two-byte character starts at `at`.
    const auto startsPair = [&](std::size_t at) {
        return at + 1 < size && (static_cast<unsigned>(data[at]) - 0xC2U <= 0xDFU - 0xC2U) &
                                    ((data[at + 1] & 0xC0U) == 0x80U);
    };
    while (pos < size) {
        // Text is mostly ASCII: eight bytes at a time while they are.
        if (pos + 8 <= size) {
            std::uint64_t word;
            std::memcpy(&word, data + pos, sizeof word);
            if ((word & kHighBits) == 0) {
                ascii(data + pos, 8);
                pos += 8;
                continue;
            }
        }
        // Two-byte characters, the letters of most alphabets, a word of them at a time.
        if (startsPair(pos)) {
            do {
                character(
                    static_cast<char32_t>((data[pos] & 0x1FU) << 6 | (data[pos + 1] & 0x3FU)));
                pos += 2;
            } while (startsPair(pos));
            continue;
        }
        const unsigned char first = data[pos];
        if (first < 0x80) {
            character(first);
            ++pos;
            continue;
        }
        const utf8::Lead lead = utf8::LeadOf(first);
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
        character(ch);
        pos += lead.length;
    }
    read.consumed = pos;
    return read;
}

// Appends the characters of the UTF-8 `bytes` to `out`, read as ReadUtf8 reads them.
Utf8Read AppendUtf8(std::string_view bytes, bool atEnd, Text& out);

// How far the UTF-8 `bytes` are well-formed, read as ReadUtf8 reads them, for a reader that
// takes the bytes as they are.
Utf8Read CheckUtf8(std::string_view bytes, bool atEnd);

// Appends `text` to `out` as UTF-8; a lone surrogate becomes U+FFFD.
void AppendAsUtf8(TextView text, std::string& out);

}  // namespace glyphora
