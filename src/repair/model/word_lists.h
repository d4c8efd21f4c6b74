// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "repair/letter_model.h"

// Making the letter model from hunspell's word lists (a .dic file of words, one a line
// after a line with their count, each optionally followed by "/" and affix flags, and the
// .aff file that names their encoding with "SET").
namespace glyphora::repair::model {

// The encoding that the affix file `aff` names for its dictionary; hunspell's default,
// ISO8859-1, when it names none.
std::string DictionaryEncoding(std::string_view aff);

// `bytes` in `encoding` as code points, read by glibc's iconv; nothing when iconv
// does not know the encoding or the bytes are not in it.
std::optional<std::u32string> DecodeList(std::string_view bytes, const std::string& encoding);

// The words of the dictionary text `dic`: each line's text before its flags, lowercased,
// the first line (the count) and lines that are not words (comments, indented notes) left
// out. A word is cut into several at every character that is not a letter.
// When `capitalized` is given, it gets for each word whether it began with a capital.
std::vector<std::u32string> DictionaryWords(std::u32string_view dic,
                                            std::vector<bool>* capitalized = nullptr);

// One language's words, with its ISO 639-1 code and the index of its script in kScripts, and
// for each word whether its dictionary writes it with a capital (none: all small).
struct LanguageWords {
    std::string code;
    std::uint8_t script;
    std::vector<std::u32string> words;
    std::vector<bool> capitalized = {};
};

// The model's tables, before they are written out as source.
struct ModelTables {
    // Each script's alphabet, lowercase, in the order of code points.
    std::vector<std::u32string> alphabets;
    struct Language {
        std::string code;
        std::uint8_t script;
        std::vector<std::uint8_t> costs;  // see ModelLanguage
        bool knownWords = false;
    };
    std::vector<Language> languages;
    // Sorted by character, one entry a character.
    std::vector<ModelLetter> forms;
    // See LetterModel::knownWords.
    std::vector<std::uint64_t> knownWords;
};

// The letters that make up at least this share of a language's letters enter its script's
// alphabet; rarer ones are taken for borrowings.
inline constexpr double kLetterShare = 1.0 / 20000;

// How many letters' worth of weight a letter's own frequency has beside the letter-after-letter
// counts that it smooths.
inline constexpr double kPriorWeight = 5;

// The bits of the filter of known words for each word it holds.
inline constexpr std::size_t kKnownWordBitsEach = 20;

// The tables of `languages`: each script's alphabet is the letters of kScripts' range for it
// that reach kLetterShare in one of its languages, and each language's costs are its
// letter-after-letter frequencies, smoothed towards each letter's own frequency; a letter
// that stays below that share in a language costs it the most, before and after it. The
// filter of known words holds the words of the languages of the script that has ASCII's
// letters, cut to their first kKnownWordLetters letters, that have a letter beyond them,
// all of the alphabet: those in which the readings of a text differ, letter by letter; each
// with its case, capitalized or small.
ModelTables BuildTables(const std::vector<LanguageWords>& languages);

// The C++ source of `tables` as BuiltLetterModel, `sources` named in its heading.
void WriteSource(const ModelTables& tables, std::string_view sources, std::ostream& out);

}  // namespace glyphora::repair::model
