// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text of the page's characters survives encoding and decoding in both forms; a code
// without a character is no character of the page, and is left out.

#include "convert/decode_codes.h"
#include "convert/encode_symbols.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace glyphora;
    using namespace glyphora::fuzz;
    Bytes bytes(data, size);
    const auto [page, separator] = TakeOptions(bytes);
    Text text;
    for (const std::uint8_t code : bytes) {
        if (page.Defined(code)) {
            text.push_back(page.Chr(code));
        }
    }
    for (const bool prefix : {false, true}) {
        const DecodeResult result = DecodeCodes(EncodeSymbols(text, prefix, page), page, separator);
        FUZZ_CHECK(result.symbols == text);
        FUZZ_CHECK(!result.corrected.has_value());
    }
    return 0;
}
