// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz_input.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "codepage/code_page_catalog.h"

namespace glyphora::fuzz {
namespace {

// Loaded once: loading a page costs far more than one run of a target.
const std::vector<CodePage>& Pages() {
    // Filled at the first call and constant from then on, so the page reference in an Options
    // stays valid between runs.
    static const std::vector<CodePage> pages = [] {
        std::vector<CodePage> loaded;
        for (const std::string& name : AcceptedCodePages()) {
            auto page = CodePage::Load(name);
            FUZZ_CHECK(page.has_value());
            loaded.push_back(std::move(*page));
        }
        return loaded;
    }();
    return pages;
}

struct Lead {
    std::size_t length;
    char32_t min;  // below it the encoding is overlong
};

// 0xC0, 0xC1 and 0xF5 to 0xFF lead nothing well formed.
Lead LeadOf(std::uint8_t byte) {
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {2, 0x80};
    }
    if (byte >= 0xE0 && byte <= 0xEF) {
        return {3, 0x800};
    }
    if (byte >= 0xF0 && byte <= 0xF4) {
        return {4, 0x10000};
    }
    // ASCII and stray continuation bytes end here too; DecodeOne takes each as a character of its
    // own value.
    return {1, 0};
}

// The character whose encoding starts `bytes`, and its length; nothing when malformed.
std::pair<char32_t, std::size_t> DecodeOne(Bytes bytes) {
    const Lead lead = LeadOf(bytes[0]);
    if (lead.length == 1 || bytes.size() < lead.length) {
        return {bytes[0], 1};
    }
    // Keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four. E2 82 AC
    // gives 0x2, then 0x82, then 0x20AC.
    char32_t ch = bytes[0] & (0x7FU >> lead.length);
    for (std::size_t i = 1; i < lead.length; ++i) {
        if ((bytes[i] & 0xC0) != 0x80) {
            // Only the lead is used up; the bytes after it are read afresh.
            return {bytes[0], 1};
        }
        ch = ch << 6 | (bytes[i] & 0x3FU);
    }
    // E0 80 80 gives 0, below 0x800, and F4 90 80 80 gives 0x110000, past the last character.
    if (ch < lead.min || ch > 0x10FFFF) {
        return {bytes[0], 1};
    }
    return {ch, lead.length};
}

}  // namespace

Options TakeOptions(Bytes& bytes) {
    // No input at all counts as 0: the first page and a decimal point. A 5 picks the comma and
    // page 2, modulo the number of pages.
    const std::uint8_t options = bytes.empty() ? 0 : bytes[0];
    bytes = bytes.subspan(bytes.empty() ? 0 : 1);
    return {Pages()[(options >> 1) % Pages().size()], (options & 1) != 0 ? u',' : u'.'};
}

Text TextOf(Bytes bytes) {
    Text text;
    while (!bytes.empty()) {
        const auto [ch, length] = DecodeOne(bytes);
        if (ch < 0x10000) {
            text.push_back(static_cast<char16_t>(ch));
        } else {
            // U+1F600 less 0x10000 is 0xF600, which splits into D83D and DE00.
            text.push_back(static_cast<char16_t>(0xD800 + ((ch - 0x10000) >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + ((ch - 0x10000) & 0x3FF)));
        }
        // `length` is at least 1, so the loop ends.
        bytes = bytes.subspan(length);
    }
    return text;
}

std::pair<Bytes, Bytes> SplitAtFF(Bytes bytes) {
    const auto ff = std::find(bytes.begin(), bytes.end(), std::uint8_t{0xFF});
    const auto before = static_cast<std::size_t>(ff - bytes.begin());
    // Without an 0xFF `before` is the whole size, and the minimum keeps the second span empty
    // instead of out of range.
    return {bytes.first(before), bytes.subspan(std::min(before + 1, bytes.size()))};
}

void Fail(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::abort();
}

}  // namespace glyphora::fuzz
