// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace glyphora::repair {

// The scripts whose languages the letter model knows, with the range of code points that
// holds their letters. A letter of one of these ranges that no language of the script uses
// is still a letter of that script.
struct Script {
    std::string_view name;
    char32_t first;
    char32_t last;
};

inline constexpr std::array kScripts = {
    Script{"Latin", 0x41, 0x24F},
    Script{"Greek", 0x370, 0x3FF},
    Script{"Cyrillic", 0x400, 0x52F},
};

// One form of a letter of the model: its script (an index of kScripts), its place in that
// script's alphabet (from 1; 0 is the edge of a word) and whether it is a capital.
struct ModelLetter {
    char32_t ch;
    std::uint8_t script;
    std::uint8_t index;
    bool upper;
};

// The cost of each letter after another in one language's words, in sixteenths of a nat
// (the negative natural logarithm of its probability): row the letter before, column the
// letter after, both indexes of the script's alphabet, 0 being the edge of a word.
struct ModelLanguage {
    std::string_view code;  // ISO 639-1
    std::uint8_t script;
    const std::uint8_t* costs;  // (letters + 1) squared
    // Whether its words that hold a letter beyond ASCII's are in LetterModel::knownWords.
    bool knownWords;
};

struct LetterModel {
    // The size of each script's alphabet, indexed as kScripts.
    std::array<std::uint8_t, kScripts.size()> letters;
    std::span<const ModelLanguage> languages;
    // Sorted by character.
    std::span<const ModelLetter> forms;
    // A Bloom filter of the words of the languages that have them, each word taken with its
    // language (see kKnownWordLetters and KnownWordMix).
    std::span<const std::uint64_t> knownWords;
};

// The hash of a word, fed the alphabet's index of each of its letters from a start that
// tells a word that begins with a capital (a noun of German, a name) from one that does not.
inline constexpr std::uint64_t kWordHashStart = 0xCBF29CE484222325ULL;
constexpr std::uint64_t NextWordHash(std::uint64_t hash, std::uint8_t index) {
    return (hash ^ index) * 0x100000001B3ULL;
}
// No letter has this index.
inline constexpr std::uint64_t kCapitalizedWordHashStart = NextWordHash(kWordHashStart, 0xFF);

// The words of the filter are the dictionaries' words cut to their first kKnownWordLetters
// letters: beyond that, a word's letters say enough of it. A word of a text is known when one
// of its beginnings that holds a letter beyond ASCII's, of kKnownStemLetters letters or more,
// is in the filter: the whole word, its stem before an ending, or the cut of a longer word.
inline constexpr std::size_t kKnownWordLetters = 8;
inline constexpr std::size_t kKnownStemLetters = 3;

// The bits of the filter of `bitCount` bits that a word of `hash` sets in the language of
// index `language`: a few probes of one 64-bit mix, as double hashing does, each mapped onto
// the bits by a multiplication rather than a division.
inline constexpr std::size_t kKnownWordProbes = 7;
constexpr std::uint64_t KnownWordMix(std::size_t language, std::uint64_t hash) {
    std::uint64_t mixed = (hash ^ ((language + 1) * 0x9E3779B97F4A7C15ULL)) * 0xFF51AFD7ED558CCDULL;
    mixed ^= mixed >> 33;
    mixed *= 0xC4CEB9FE1A85EC53ULL;
    mixed ^= mixed >> 29;
    return mixed;
}
constexpr std::size_t KnownWordBit(std::uint64_t mixed, std::size_t probe, std::size_t bitCount) {
    const auto first = static_cast<std::uint32_t>(mixed);
    const auto step = static_cast<std::uint32_t>(mixed >> 32) | 1;
    const std::uint32_t at = first + static_cast<std::uint32_t>(probe) * step;
    return static_cast<std::size_t>((std::uint64_t{at} * bitCount) >> 32);
}

// Whether the filter `words` holds the word of `hash` in the language of index `language`.
constexpr bool HoldsWord(std::span<const std::uint64_t> words, std::size_t language,
                         std::uint64_t hash) {
    if (words.empty()) {
        return false;
    }
    const std::uint64_t mixed = KnownWordMix(language, hash);
    for (std::size_t probe = 0; probe < kKnownWordProbes; ++probe) {
        const std::size_t bit = KnownWordBit(mixed, probe, words.size() * 64);
        if ((words[bit / 64] >> (bit % 64) & 1) == 0) {
            return false;
        }
    }
    return true;
}

// The model made at build time from the word lists of the languages it knows.
const LetterModel& BuiltLetterModel();

// The units of ModelLanguage::costs: sixteenths of a nat.
inline constexpr int kCostUnitsPerNat = 16;

}  // namespace glyphora::repair
