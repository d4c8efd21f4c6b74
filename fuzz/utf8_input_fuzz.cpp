// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reading of UTF-8 input: glibc's iconv is the judge of where the first
// ill-formed byte is, the text read back as UTF-8 is the bytes before it, and reading in
// two chunks, as standard input is read, gives what reading it whole gives; encoding the
// bytes straight gives the codes of the text read.

#include <iconv.h>

#include <string>
#include <string_view>

#include "codepage/code_page_catalog.h"
#include "codepage/utf8.h"
#include "convert/encode_symbols.h"
#include "fuzz_input.h"

namespace glyphora::fuzz {
namespace {

// How many bytes of `bytes` iconv converts before it stops at an ill-formed or cut-off
// sequence.
std::size_t IconvValidPrefix(std::string_view bytes) {
    static const iconv_t cd = iconv_open("UTF-16LE", "UTF-8");
    FUZZ_CHECK(cd != reinterpret_cast<iconv_t>(-1));
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string in(bytes);
    std::string out(in.size() * 4 + 4, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    return in.size() - inLeft;
}

}  // namespace
}  // namespace glyphora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace glyphora;
    using namespace glyphora::fuzz;
    // The first byte says where to cut for the reading in two chunks.
    const std::size_t cut = size == 0 ? 0 : data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    Text whole;
    const Utf8Read read = AppendUtf8(bytes, true, whole);
    const std::size_t valid = IconvValidPrefix(bytes);
    FUZZ_CHECK(read.invalidAt.has_value() == (valid < bytes.size()));
    FUZZ_CHECK(read.consumed == valid);
    FUZZ_CHECK(read.invalidAt.value_or(valid) == valid);
    std::string back;
    AppendAsUtf8(whole, back);
    FUZZ_CHECK(back == bytes.substr(0, valid));

    Text chunked;
    const std::string_view first = bytes.substr(0, std::min(cut, bytes.size()));
    const Utf8Read one = AppendUtf8(first, false, chunked);
    FUZZ_CHECK(first.size() - one.consumed <= 3 || one.invalidAt.has_value());
    if (one.invalidAt) {
        FUZZ_CHECK(*one.invalidAt == valid);
    } else {
        const Utf8Read two = AppendUtf8(bytes.substr(one.consumed), true, chunked);
        FUZZ_CHECK(one.consumed + two.invalidAt.value_or(bytes.size() - one.consumed) == valid);
    }
    FUZZ_CHECK(chunked == whole);

    // Encoded straight from the bytes, in the same two chunks, the codes are those of the
    // text read.
    static const CodePage page = std::get<CodePage>(OpenCodePage("windows-1251"));
    for (const bool prefix : {false, true}) {
        std::size_t expectedWithoutCode = 0;
        const std::string expected = EncodeSymbolsUtf8(whole, prefix, page, expectedWithoutCode);
        std::string codes(EncodedRoom(bytes.size(), prefix), '\0');
        std::size_t withoutCode = 0;
        const Utf8Encoder encoder(page, prefix);
        const EncodedUtf8 head = encoder.Encode(first, false, false, codes.data(), withoutCode);
        char* end = head.end;
        FUZZ_CHECK(head.read == one);
        if (!head.read.invalidAt) {
            end = encoder
                      .Encode(bytes.substr(head.read.consumed), true, end != codes.data(), end,
                              withoutCode)
                      .end;
        }
        FUZZ_CHECK(std::string_view(codes.data(), static_cast<std::size_t>(end - codes.data())) ==
                   expected);
        FUZZ_CHECK(withoutCode == expectedWithoutCode);
    }
    return 0;
}
