// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codepage/code_page.h"

#include <bitset>
#include <utility>

namespace glyphora {

std::optional<CodePage> CodePage::Load(std::string_view name) {
    const std::optional<ByteTable> table = ReadByteTable(name);
    if (!table) {
        return std::nullopt;
    }
    return FromTable(std::string(name), *table);
}

CodePage CodePage::FromTable(std::string name, const ByteTable& table) {
    CodePage page;
    page.name_ = std::move(name);
    std::bitset<0x10000> taken;
    std::array<bool, 256> placed{};
    const auto place = [&](int code, char32_t ch) {
        page.toChar_[static_cast<std::size_t>(code)] = static_cast<char16_t>(ch);
        taken.set(ch);
        placed[static_cast<std::size_t>(code)] = true;
    };
    for (int code = 0; code < 0x80; ++code) {
        place(code, static_cast<char32_t>(code));
    }
    // The page's own characters first, each at its first code, and only in the BMP, as
    // the toolkit's text holds a character there in one unit.
    for (int code = 0x80; code < 256; ++code) {
        const ByteMeaning& meaning = table[static_cast<std::size_t>(code)];
        if (meaning.kind == ByteMeaning::Kind::Character && meaning.ch < 0x10000 &&
            !taken.test(meaning.ch)) {
            place(code, meaning.ch);
        }
    }
    // Every other code stands for the Unicode character of its number; where the page has
    // that character at another code, for the lowest one from U+0080 that no code has, so
    // that every code keeps a character of its own.
    char32_t spare = 0x80;
    for (int code = 0x80; code < 256; ++code) {
        if (placed[static_cast<std::size_t>(code)]) {
            continue;
        }
        char32_t ch = static_cast<char32_t>(code);
        if (taken.test(ch)) {
            while (taken.test(spare)) {
                ++spare;
            }
            ch = spare;
        }
        place(code, ch);
    }
    auto fromChar = std::make_shared<std::array<Code, 0x10000>>();
    fromChar->fill(kUnknown);
    for (int code = 0; code < 256; ++code) {
        (*fromChar)[page.toChar_[static_cast<std::size_t>(code)]] = static_cast<Code>(code);
    }
    page.fromChar_ = std::move(fromChar);
    return page;
}

Code CodePage::Asc(TextView text) const {
    std::size_t pos = 0;
    return Asc(NextChar(text, pos));
}

}  // namespace glyphora
