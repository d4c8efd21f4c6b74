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
// their script that suits them best, less for the words beyond ASCII's letters whose
// beginnings its dictionary knows in the case they are written in, more for those it knows
// only in the other case, a word of ASCII's letters alone costing it little more than in the
// language that suits that word best; plus the signs that need no language: letters of two
// scripts in one word, a capital after a small letter or a small one after the capitals that
// began a word, a capital alone inside a sentence, letters the model's languages do not use,
// a short word beyond ASCII's letters in a script that holds few of the text's letters,
// signs, the more so inside or beside words, quotation marks and guillemets that touch no
// word or close none or that nothing closes, an ellipsis that a word follows, control
// characters and codes that the page leaves undefined; blanks and punctuation cost what
// their rarity in text says, and capitals a little more than small letters. Lower is more
// plausible; a text that reads the same costs the same.
class Plausibility {
  public:
    explicit Plausibility(const LetterModel& model = BuiltLetterModel());

    void Add(const CharInfo& info, bool undefined = false);

    // The cost of what was added, the last word ended.
    std::int64_t Cost() const;

    // How many of the signs that a person's text seldom shows were seen: letters of two
    // scripts or a capital inside a word, a small letter after the capitals that began one, a
    // capital alone inside a sentence, a letter of another script alone between words of
    // one, letters outside the model's, symbols, signs touching words, quotation marks and
    // guillemets that touch no word, close none or stay open, an ellipsis that a word
    // follows, control characters, undefined codes, an inverted mark that no ? or ! closes.
    std::size_t Anomalies() const;

    // The costs of the signs, in the model's units.
    static constexpr std::int64_t kUndefined = 20 * kCostUnitsPerNat;
    static constexpr std::int64_t kControl = 20 * kCostUnitsPerNat;
    static constexpr std::int64_t kOtherLetter = 16 * kCostUnitsPerNat;
    static constexpr std::int64_t kMixedScripts = 10 * kCostUnitsPerNat;
    static constexpr std::int64_t kCapitalInWord = 10 * kCostUnitsPerNat;
    static constexpr std::int64_t kBlank = 1 * kCostUnitsPerNat;
    static constexpr std::int64_t kPunctuation = 3 * kCostUnitsPerNat;
    static constexpr std::int64_t kQuotation = 5 * kCostUnitsPerNat;
    static constexpr std::int64_t kQuotationInWord = 6 * kCostUnitsPerNat;
    static constexpr std::int64_t kApostropheInWord = 3 * kCostUnitsPerNat;
    static constexpr std::int64_t kTypographic = 6 * kCostUnitsPerNat;

    // A quotation mark that touches no word, opens one right after a letter, closes none or
    // stays open; an ellipsis that a word follows.
    static constexpr std::int64_t kLoneMark = 4 * kCostUnitsPerNat;
    // A text's first letter a small one; any capital, as capitals are rarer than small letters
    // (a quarter of a nat); a small letter after two capitals that began its word.
    static constexpr std::int64_t kSmallFirst = 1 * kCostUnitsPerNat;
    static constexpr std::int64_t kCapital = kCostUnitsPerNat / 4;
    static constexpr std::int64_t kSmallAfterCapitals = 4 * kCostUnitsPerNat;
    // What a word of ASCII's letters costs its language beyond the one that suits it best:
    // a share of the difference, and at most kForeignWord.
    static constexpr std::int64_t kForeignShare = 2;
    static constexpr std::int64_t kForeignWord = 4 * kCostUnitsPerNat;
    // What a word with a letter beyond ASCII's costs its language less when the language's
    // dictionary knows all of it (less for a beginning), and more when that dictionary writes
    // it only in the other case.
    static constexpr std::int64_t kKnownWord = 6 * kCostUnitsPerNat;
    static constexpr std::int64_t kOtherCase = 4 * kCostUnitsPerNat;

    // A short word beyond ASCII's letters in a script that holds few of the text's letters;
    // a capital alone inside a sentence.
    static constexpr std::int64_t kLoneLetter = 6 * kCostUnitsPerNat;
    static constexpr std::int64_t kLoneCapital = 3 * kCostUnitsPerNat;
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

    // This with the text ended: its last word and the signs that only its end shows.
    Plausibility Ended() const;

    // Adds the cost of a sign that a person's text seldom shows.
    void Flag(std::int64_t cost);

    // Notes the languages of `script` whose dictionaries know the beginning of the word going
    // on, as written small and as capitalized.
    void NoteKnownBeginning(std::uint8_t script);

    // What the dictionary of the language of index `language` says of the word going on,
    // written in one of its cases: it costs less by the share of its letters that the
    // longest beginning that the dictionary knows in that case covers (see
    // kKnownWordLetters), and more when the dictionary knows it only in the other case: a
    // German noun written small, a French word that it writes small capitalized inside a
    // sentence.
    std::int64_t DictionaryCost(std::size_t language) const;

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
    // Its hash as a small word and as a capitalized one (see KnownWordMix), and whether it
    // begins the text or a sentence.
    std::uint64_t wordHash_ = kWordHashStart;
    std::uint64_t capitalizedHash_ = kCapitalizedWordHashStart;
    bool sentenceStart_ = false;
    // What ended a sentence just before: nothing, a full stop, ? or ! (Mark), or one and a
    // blank.
    enum class Stop : std::uint8_t { None, Mark, MarkAndBlank };
    Stop stop_ = Stop::None;
    // For each language, the longest beginning of it that its dictionary knows, small and
    // capitalized, in letters; 0 for none.
    struct KnownBeginning {
        std::uint8_t small = 0;
        std::uint8_t capitalized = 0;
    };
    std::vector<KnownBeginning> known_;
    std::span<const std::uint64_t> knownWords_;
    bool wordAscii_ = true;
    std::size_t capitals_ = 0;
    std::size_t letters_ = 0;
    // Whether a capital followed a small letter in it, or a small letter the capitals that
    // began it: a case in which no dictionary writes a word.
    bool mixedCase_ = false;
    // The letters of each script in the words ended, and its words of one or two letters
    // that have one beyond ASCII's.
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
    // Whether the last characters are an ellipsis after a blank, or one with blanks on both
    // sides and what may stand before a word (blanks, ASCII's signs).
    enum class Ellipsis : std::uint8_t { None, AfterBlank, Apart };
    Ellipsis ellipsis_ = Ellipsis::None;
    // The quotations opened and not yet closed.
    std::size_t quotations_ = 0;
    // Whether a guillemet came that no other has closed.
    bool guillemetOpen_ = false;
};

}  // namespace glyphora::repair
