// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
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
};

struct LetterModel {
    // The size of each script's alphabet, indexed as kScripts.
    std::array<std::uint8_t, kScripts.size()> letters;
    std::span<const ModelLanguage> languages;
    // Sorted by character.
    std::span<const ModelLetter> forms;
};

// The model made at build time from the word lists of the languages it knows.
const LetterModel& BuiltLetterModel();

// The units of ModelLanguage::costs: sixteenths of a nat.
inline constexpr int kCostUnitsPerNat = 16;

}  // namespace glyphora::repair
