// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "codepage/code_page.h"
#include "codepage/text.h"

// The entry point that libFuzzer calls, and the corpus replay too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace glyphora::fuzz {

using Bytes = std::span<const std::uint8_t>;

struct Options {
    const CodePage& page;
    char16_t decimalSeparator;
};

// Takes the first byte off `bytes`, if there is one: its lowest bit picks the decimal
// separator, the others one of the accepted code pages.
Options TakeOptions(Bytes& bytes);

// The text of UTF-8 `bytes`, read leniently so that every byte string is some text: a byte
// that starts no well-formed character stands for the character of its own value, and an
// encoded surrogate, which strict UTF-8 forbids, becomes a lone surrogate.
Text TextOf(Bytes bytes);

// `bytes` before and after its first 0xFF, a byte that no UTF-8 character contains.
std::pair<Bytes, Bytes> SplitAtFF(Bytes bytes);

[[noreturn]] void Fail(const char* condition, const char* file, int line);

}  // namespace glyphora::fuzz

// Aborts, which both libFuzzer and the replay report as a crash of the input.
#define FUZZ_CHECK(condition) \
    ((condition) ? void(0) : ::glyphora::fuzz::Fail(#condition, __FILE__, __LINE__))
