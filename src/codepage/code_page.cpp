// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codepage/code_page.h"

#include <iconv.h>

#include <cerrno>

namespace glyphora {
namespace {

// Converts one byte of `cd`'s page to its code point; nothing when the page leaves the
// byte undefined.
std::optional<char32_t> DecodeByte(iconv_t cd, Code code) {
    char in = static_cast<char>(code);
    unsigned char out[8] = {};
    char* inPtr = &in;
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    const bool failed =
        iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1);
    // Pages with combining marks hold a base character back until they see the next one.
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    if (failed || sizeof out - outLeft != 4) {
        return std::nullopt;
    }
    return char32_t{out[0]} | char32_t{out[1]} << 8 | char32_t{out[2]} << 16 |
           char32_t{out[3]} << 24;
}

}  // namespace

std::optional<CodePage> CodePage::Load(std::string_view name) {
    const std::string iconvName(name);
    iconv_t cd = iconv_open("UTF-32LE", iconvName.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    CodePage page;
    page.name_ = iconvName;
    auto fromChar = std::make_shared<std::array<Code, 0x10000>>();
    fromChar->fill(kUnknown);
    for (int i = 0; i < 256; ++i) {
        const auto code = static_cast<Code>(i);
        char32_t ch = code;
        if (code >= 0x80) {
            const auto decoded = DecodeByte(cd, code);
            if (decoded && *decoded < 0x10000 && (*fromChar)[*decoded] == kUnknown) {
                ch = *decoded;
            }
        }
        page.toChar_[code] = static_cast<char16_t>(ch);
        (*fromChar)[ch] = code;
    }
    iconv_close(cd);
    page.fromChar_ = std::move(fromChar);
    return page;
}

Code CodePage::Asc(TextView text) const {
    std::size_t pos = 0;
    return Asc(NextChar(text, pos));
}

}  // namespace glyphora
