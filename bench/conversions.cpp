// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversions.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "code_texts.h"
#include "codepage/code_page.h"
#include "convert/decode_codes.h"
#include "convert/encode_symbols.h"

namespace glyphora::bench {
namespace {

constexpr std::string_view kEncodeFloor = "floor/to_chars";
constexpr std::string_view kDecodeFloor = "floor/from_chars";

const CodePage& Latin() {
    static const CodePage page = CodePage::Load("windows-1252").value();
    return page;
}

std::size_t Size(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

// Throughput counts one byte per character of the input, as the codes are single bytes.
void CountBytes(benchmark::State& state, std::size_t bytesPerIteration) {
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytesPerIteration));
}

// The least work encoding needs: the decimal digits and a blank for every code, written
// into a buffer that already exists.
void EncodeFloor(benchmark::State& state) {
    const std::string codes = MixedAscii(Size(state));
    std::vector<char> out(codes.size() * 4);
    for (auto _ : state) {
        char* p = out.data();
        for (const char c : codes) {
            p = std::to_chars(p, p + 3, static_cast<std::uint8_t>(c)).ptr;
            *p++ = ' ';
        }
        benchmark::DoNotOptimize(p);
        benchmark::ClobberMemory();
    }
    CountBytes(state, codes.size());
}

// The least work decoding needs: the value of every blank-separated number.
void DecodeFloor(benchmark::State& state) {
    const std::string list = NumberList(Size(state));
    const char* const end = list.data() + list.size();
    for (auto _ : state) {
        unsigned sum = 0;
        for (const char* p = list.data(); p < end; ++p) {
            unsigned value = 0;
            p = std::from_chars(p, end, value).ptr;
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
    CountBytes(state, list.size());
}

template <bool kPrefix>
void Encode(benchmark::State& state) {
    const Text text = Widen(MixedAscii(Size(state)));
    const CodePage& page = Latin();
    for (auto _ : state) {
        Text codes = EncodeSymbols(text, kPrefix, page);
        benchmark::DoNotOptimize(codes);
    }
    CountBytes(state, text.size());
}

template <std::string (*kCodeText)(std::size_t)>
void DecodeList(benchmark::State& state) {
    const Text text = Widen(kCodeText(Size(state)));
    const CodePage& page = Latin();
    for (auto _ : state) {
        DecodeResult result = DecodeCodes(text, page, u'.');
        benchmark::DoNotOptimize(result);
    }
    CountBytes(state, text.size());
}

// One call per number, as the window makes for a number typed into the code box.
void DecodePlainNumbers(benchmark::State& state) {
    std::vector<Text> numbers;
    std::size_t bytes = 0;
    for (const std::string& number : PlainNumbers(Size(state))) {
        numbers.push_back(Widen(number));
        bytes += number.size();
    }
    const CodePage& page = Latin();
    for (auto _ : state) {
        for (const Text& number : numbers) {
            DecodeResult result = DecodeCodes(number, page, u'.');
            benchmark::DoNotOptimize(result);
        }
    }
    CountBytes(state, bytes);
}

constexpr auto kJobs = std::to_array<Job>({
    {kEncodeFloor, {}, EncodeFloor},
    {kDecodeFloor, {}, DecodeFloor},
    {"EncodeSymbols/plain", kEncodeFloor, Encode<false>},
    {"EncodeSymbols/prefix", kEncodeFloor, Encode<true>},
    {"DecodeCodes/plain_numbers", kDecodeFloor, DecodePlainNumbers},
    {"DecodeCodes/chr_list", kDecodeFloor, DecodeList<ChrList>},
    {"DecodeCodes/number_list", kDecodeFloor, DecodeList<NumberList>},
});

}  // namespace

std::span<const Job> Jobs() {
    return kJobs;
}

}  // namespace glyphora::bench
