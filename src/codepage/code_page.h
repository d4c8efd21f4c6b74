// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "codepage/byte_table.h"
#include "codepage/text.h"

namespace glyphora {

// A single-byte code page: every code 0 to 255 has one character or, where the page leaves
// it undefined, none, and every character of the page has exactly one code. Codes 0 to 127
// are ASCII.
class CodePage {
  public:
    // The page named `name` (an iconv name such as "windows-1251"), or nothing when the
    // C library cannot convert it. It is not checked: OpenCodePage accepts or refuses pages.
    static std::optional<CodePage> Load(std::string_view name);

    // The page of `table`, called `name`. Bytes 0 to 127 are ASCII whatever the table says.
    // A code from 0xA0 that the table leaves undefined has no character, nor has any code
    // from 0x80 in a page that leaves all of them undefined (a 7-bit page such as US-ASCII).
    // Codes 0x80 to 0x9F that a page of 8 bits leaves undefined are the C1 controls of their
    // numbers, as the vendors' tables of the windows-125x pages give them; any other code
    // without a character of its own (one that repeats a character of another code) stands
    // for the Unicode character of its number or, when the page has that character
    // elsewhere, for the lowest character from U+0080 that no code has.
    static CodePage FromTable(std::string name, const ByteTable& table);

    const std::string& Name() const { return name_; }

    // What Chr gives for a code without a character: U+FFFD REPLACEMENT CHARACTER, which
    // no code of a page stands for.
    static constexpr char16_t kNoCharacter = u'\uFFFD';

    // The character of `code`; kNoCharacter for a code that the page leaves undefined.
    char16_t Chr(Code code) const { return toChar_[code]; }

    // Whether `code` has a character in the page.
    bool Defined(Code code) const { return toChar_[code] != kNoCharacter; }

    // The code of `ch`; 63 ("?") for a character the page cannot represent, never a code
    // without a character.
    Code Asc(char32_t ch) const { return ch < fromChar_->size() ? (*fromChar_)[ch] : kUnknown; }

    // Whether `ch` is a character of the page, which Asc gives its own code.
    bool Holds(char32_t ch) const { return !Lacks(ch, Asc(ch)); }

    // Whether `code`, which Asc gave for `ch`, says that the page lacks `ch`: for the loops
    // that have the code already.
    static constexpr bool Lacks(char32_t ch, Code code) {
        return code == kUnknown && ch != kUnknown;
    }

    // The code of the first character of `text`, which must not be empty.
    Code Asc(TextView text) const;

  private:
    static constexpr Code kUnknown = '?';

    CodePage() = default;

    std::string name_;
    std::array<char16_t, 256> toChar_{};
    // Indexed by BMP code point; shared because copies of a page are common in tests.
    std::shared_ptr<const std::array<Code, 0x10000>> fromChar_;
};

}  // namespace glyphora
