// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "repair/char_classes.h"
#include "repair/letter_model.h"

namespace glyphora::repair {

// How implausible a text is as something a person wrote, in the model's units (sixteenths
// of a nat), fed a character at a time: the cost of its words' letters in the language of
// their script that suits them best, less for the words beyond ASCII's letters that its
// dictionary knows, a word of ASCII's letters alone costing it little more than in the
// language that suits that word best; plus the signs that need no language: letters of two
// scripts in one word, a capital after a small letter or a small one after the capitals that
// began a word, letters the model's languages do not use, a letter beyond ASCII's alone in a
// script that holds few of the text's letters, signs, the more so inside or beside words,
// quotation marks that touch no word or close none, control characters and codes that the
// page leaves undefined; blanks and punctuation cost what their rarity in text says, and
// capitals a little more than small letters. Lower is more plausible; a text that reads the
// same costs the same.
class Plausibility {
  public:
    explicit Plausibility(const LetterModel& model = BuiltLetterModel());

    void Add(const CharInfo& info, bool undefined = false);

    // The cost of what was added, the last word ended.
    std::int64_t Cost() const;

    // How many of the signs that a person's text seldom shows were seen: letters of two
    // scripts or a capital inside a word, a letter of another script alone between words of
    // one, letters outside the model's, symbols, signs touching words, control characters,
    // undefined codes, an inverted mark that no ? or ! closes.
    std::size_t Anomalies() const;

    // The costs of the signs, in the model's units.
    static constexpr std::int64_t kUndefined = 20 * kCostUnitsPerNat;
    static constexpr std::int64_t kControl = 20 * kCostUnitsPerNat;
    static constexpr std::int64_t kOtherLetter = 16 * kCostUnitsPerNat;
    static constexpr std::int64_t kMixedScripts = 10 * kCostUnitsPerNat;
    static constexpr std::int64_t kCapitalInWord = 5 * kCostUnitsPerNat;
    static constexpr std::int64_t kBlank = 1 * kCostUnitsPerNat;
    static constexpr std::int64_t kPunctuation = 3 * kCostUnitsPerNat;
    static constexpr std::int64_t kQuotation = 5 * kCostUnitsPerNat;
    static constexpr std::int64_t kQuotationInWord = 6 * kCostUnitsPerNat;
    static constexpr std::int64_t kApostropheInWord = 3 * kCostUnitsPerNat;
    static constexpr std::int64_t kTypographic = 6 * kCostUnitsPerNat;

    // A quotation mark that touches no word, opens one right after a letter or closes none.
    static constexpr std::int64_t kLoneMark = 4 * kCostUnitsPerNat;
    // A text's first letter a small one; any capital, as capitals are rarer than small letters
    // (a quarter of a nat); a small letter after two capitals that began its word.
    static constexpr std::int64_t kSmallFirst = 1 * kCostUnitsPerNat;
    static constexpr std::int64_t kCapital = kCostUnitsPerNat / 4;
    static constexpr std::int64_t kSmallAfterCapitals = 4 * kCostUnitsPerNat;
    // What a word of ASCII's letters costs its language beyond the one that suits it best.
    static constexpr std::int64_t kForeignWord = 2 * kCostUnitsPerNat;
    // What a word with a letter beyond ASCII's that the language's dictionary knows costs it
    // less.
    static constexpr std::int64_t kKnownWord = 6 * kCostUnitsPerNat;

    static constexpr std::int64_t kLoneLetter = 6 * kCostUnitsPerNat;
    static constexpr std::int64_t kSign = 8 * kCostUnitsPerNat;
    static constexpr std::int64_t kSymbol = 12 * kCostUnitsPerNat;
    static constexpr std::int64_t kSymbolBesideLetter = 4 * kCostUnitsPerNat;

  private:
    struct Language {
        std::uint8_t script;
        std::size_t side;
        const std::uint8_t* costs;
        bool knownWords;
    };

    // Adds the cost of a sign that a person's text seldom shows.
    void Flag(std::int64_t cost);

    // Whether the dictionary of the language of index `language` knows the word going on.
    bool Known(std::size_t language) const;

    // A mark closes a quotation: the last one open, or none, which is such a sign.
    void CloseQuotation();

    // A word begins with a letter of `script`.
    void StartWord(std::uint8_t script);

    // Ends the word of the model's letters that the last character closed, if any.
    void EndWord();

    std::vector<Language> languages_;
    std::vector<std::int64_t> costs_;  // per language
    // The word of the model's letters going on: its cost per language, whether its letters
    // are all ASCII's, how many capitals began it and how many letters it has.
    std::vector<std::int64_t> word_;
    std::uint8_t costScript_ = kNoWord;  // the script of the letters that word_ holds
    // Its hash as a small word and as a capitalized one (see KnownWordBits), and whether it
    // is the text's first.
    std::uint64_t wordHash_ = kWordHashStart;
    std::uint64_t capitalizedHash_ = kCapitalizedWordHashStart;
    bool firstWord_ = false;
    std::span<const std::uint64_t> knownWords_;
    bool wordAscii_ = true;
    std::size_t capitals_ = 0;
    std::size_t letters_ = 0;
    // The letters of each script in the words ended, and its words of one letter beyond
    // ASCII's.
    std::array<std::size_t, kScripts.size()> scriptLetters_{};
    std::array<std::size_t, kScripts.size()> singles_{};
    // Whether a letter came yet.
    bool letterSeen_ = false;
    std::int64_t signs_ = 0;
    std::size_t anomalies_ = 0;
    CharInfo last_;
    // The scripts and lengths of the word before the last and of the last (or the one going
    // on); none has no letters.
    static constexpr std::uint8_t kNoWord = 0xFE;
    std::uint8_t scriptBefore_ = kNoWord;
    std::size_t lengthBefore_ = 0;
    std::uint8_t wordScript_ = kNoWord;
    std::size_t wordLength_ = 0;
    // The inverted marks that no ? or ! has closed yet.
    std::size_t open_ = 0;
    // Whether the last quotation mark came right after a letter.
    bool quoteAfterLetter_ = false;
    // Whether the last character is a quotation mark after a blank.
    bool markAlone_ = false;
    // The quotations opened and not yet closed.
    std::size_t quotations_ = 0;
};

}  // namespace glyphora::repair
