// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "code_texts.h"

#include <algorithm>
#include <random>
#include <string_view>

namespace glyphora::bench {
namespace {

// Builds the benchmarks' input texts, each from a generator freshly seeded with the same constant,
// so a given size yields the same text on every call. The lists share one joining routine that
// takes a term maker; the plain numbers are joined that way first and then cut apart at the
// blanks, so their size limit counts the separators too.
constexpr std::mt19937::result_type kSeed = 4;

int RandomCode(std::mt19937& rng) {
    return std::uniform_int_distribution<int>(0, 255)(rng);
}

std::string RandomByte(std::mt19937& rng) {
    return std::to_string(RandomCode(rng));
}

// Terms from `term` joined by `separator` while the next one still fits in `size`.
template <typename Term>
std::string JoinTerms(std::size_t size, std::string_view separator, Term term) {
    std::mt19937 rng(kSeed);
    std::string text;
    text.reserve(size);
    // The separator is counted even before the first term, and the first term that doesn't fit
    // ends the text. With size 5 and a blank, "72" needs 0+1+2 = 3 and goes in; "105" would need
    // 2+1+3 = 6 and is dropped.
    for (std::string next = term(rng); text.size() + separator.size() + next.size() <= size;
         next = term(rng)) {
        if (!text.empty()) {
            text.append(separator);
        }
        text.append(next);
    }
    return text;
}

}  // namespace

std::string MixedAscii(std::size_t size) {
    std::mt19937 rng(kSeed);
    std::uniform_int_distribution<int> printable(' ', '~');
    std::string text(size, ' ');
    for (char& c : text) {
        c = static_cast<char>(printable(rng));
    }
    return text;
}

std::string NumberList(std::size_t size) {
    return JoinTerms(size, " ", RandomByte);
}

std::string ChrList(std::size_t size) {
    return JoinTerms(size, " & ", [](std::mt19937& rng) { return "Chr(" + RandomByte(rng) + ")"; });
}

std::vector<std::string> PlainNumbers(std::size_t size) {
    // In range, negative, above 255, and halves that round to even.
    const std::string text = JoinTerms(size, " ", [](std::mt19937& rng) {
        const int code = RandomCode(rng);
        switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
            case 0:
                return std::to_string(code);
            case 1:
                return std::to_string(-code);
            case 2:
                return std::to_string(code + 256);
            default:
                return std::to_string(code) + ".5";
        }
    });
    std::vector<std::string> numbers;
    for (std::size_t start = 0; start < text.size();) {
        // After the last number find returns npos, which min clamps to the text's length; start
        // then passes the end and the loop stops.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        numbers.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return numbers;
}

Text Widen(const std::string& ascii) {
    return Text(ascii.begin(), ascii.end());
}

}  // namespace glyphora::bench
