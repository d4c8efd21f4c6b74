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
    using Kind = ByteMeaning::Kind;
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
    const auto undefined = [&](int code) {
        const ByteMeaning& meaning = table[static_cast<std::size_t>(code)];
        // A converter that reads a byte as the replacement character says that it has none.
        return meaning.kind == Kind::Undefined ||
               (meaning.kind == Kind::Character && meaning.ch == kNoCharacter);
    };
    bool sevenBit = true;
    for (int code = 0x80; code < 256; ++code) {
        sevenBit = sevenBit && undefined(code);
    }
    // The page's own characters first, each at its first code, and only in the BMP, as
    // QString holds a character there in one unit. A code without a character
    // is kept out of `taken`, so that no character is encoded to it.
    for (int code = 0x80; code < 256; ++code) {
        const ByteMeaning& meaning = table[static_cast<std::size_t>(code)];
        if (undefined(code)) {
            if (sevenBit || code >= 0xA0) {
                page.toChar_[static_cast<std::size_t>(code)] = kNoCharacter;
                placed[static_cast<std::size_t>(code)] = true;
            }
        } else if (meaning.kind == Kind::Character && meaning.ch < 0x10000 &&
                   !taken.test(meaning.ch)) {
            place(code, meaning.ch);
        }
    }
    // Every other code stands for the Unicode character of its number, a C1 control below
    // 0xA0; where the page has that character at another code, for the lowest one from
    // U+0080 that no code has, so that every code keeps a character of its own.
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
        if (page.Defined(static_cast<Code>(code))) {
            (*fromChar)[page.toChar_[static_cast<std::size_t>(code)]] = static_cast<Code>(code);
        }
    }
    page.fromChar_ = std::move(fromChar);
    return page;
}

Code CodePage::Asc(TextView text) const {
    std::size_t pos = 0;
    return Asc(NextChar(text, pos));
}

}  // namespace glyphora
