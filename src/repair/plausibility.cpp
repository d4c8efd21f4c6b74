// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "repair/plausibility.h"

#include <algorithm>
#include <array>
#include <limits>

namespace glyphora::repair {
namespace {

bool IsLetter(const CharInfo& info) {
    return info.kind == CharKind::Letter || info.kind == CharKind::OtherLetter;
}

}  // namespace

Plausibility::Plausibility(const LetterModel& model) {
    for (const ModelLanguage& language : model.languages) {
        languages_.push_back({language.script, std::size_t{model.letters[language.script]} + 1,
                              language.costs, language.knownWords});
    }
    costs_.assign(languages_.size(), 0);
    word_.assign(languages_.size(), 0);
    known_.assign(languages_.size(), {});
    knownWords_ = model.knownWords;
}

void Plausibility::EndWord() {
    if (last_.kind == CharKind::Letter) {
        for (std::size_t i = 0; i < languages_.size(); ++i) {
            const Language& language = languages_[i];
            if (language.script == last_.script) {
                word_[i] += language.costs[last_.index * language.side];
            }
        }
    }
    // A word shorter than a stem is known as a whole.
    if (costScript_ != kNoWord && !wordAscii_ && letters_ < kKnownStemLetters) {
        NoteKnownBeginning(costScript_);
    }
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < languages_.size(); ++i) {
        const Language& language = languages_[i];
        if (language.script != costScript_) {
            continue;
        }
        // A word that the language's dictionary knows, where readings differ.
        if (!wordAscii_ && language.knownWords) {
            word_[i] = std::max<std::int64_t>(0, word_[i] + DictionaryCost(i));
        }
        best = std::min(best, word_[i]);
    }
    // A word of ASCII's letters alone reads the same through every pair, and is as often a
    // command, an option or a borrowing from English as a word of the text's language: it
    // costs its own language little more than the language that suits it best.
    if (costScript_ != kNoWord) {
        scriptLetters_[costScript_] += letters_;
        singles_[costScript_] += letters_ <= 2 && !wordAscii_ ? 1 : 0;
        // A capital beyond ASCII's standing alone inside a sentence.
        if (letters_ == 1 && !wordAscii_ && capitals_ == 1 && !sentenceStart_) {
            Flag(kLoneCapital);
        }
    }
    for (std::size_t i = 0; i < languages_.size(); ++i) {
        const bool foreign = wordAscii_ && languages_[i].script == costScript_;
        costs_[i] +=
            foreign ? best + std::min(kForeignWord, (word_[i] - best) / kForeignShare) : word_[i];
        word_[i] = 0;
    }
    costScript_ = kNoWord;
}

void Plausibility::NoteKnownBeginning(std::uint8_t script) {
    const auto length = static_cast<std::uint8_t>(letters_);
    for (std::size_t i = 0; i < languages_.size(); ++i) {
        const Language& language = languages_[i];
        if (!language.knownWords || language.script != script) {
            continue;
        }
        if (HoldsWord(knownWords_, i, wordHash_)) {
            known_[i].small = length;
        }
        if (HoldsWord(knownWords_, i, capitalizedHash_)) {
            known_[i].capitalized = length;
        }
    }
}

std::int64_t Plausibility::DictionaryCost(std::size_t language) const {
    // A small word is known as written small, a word in capitals either way, a capitalized
    // one as the dictionary capitalizes it or, beginning a sentence, as it writes it small.
    if (mixedCase_) {
        return 0;
    }
    const bool small = capitals_ == 0 || (capitals_ == letters_ && letters_ > 1) || sentenceStart_;
    const KnownBeginning& known = known_[language];
    const std::uint8_t length = std::max(small ? known.small : std::uint8_t{0},
                                         capitals_ != 0 ? known.capitalized : std::uint8_t{0});
    if (length != 0) {
        return -kKnownWord * static_cast<std::int64_t>(length) /
               static_cast<std::int64_t>(std::min(letters_, kKnownWordLetters));
    }
    return known.small != 0 || known.capitalized != 0 ? kOtherCase : 0;
}

void Plausibility::CloseQuotation() {
    if (quotations_ != 0) {
        --quotations_;
    } else {
        Flag(kLoneMark);
    }
}

void Plausibility::Flag(std::int64_t cost) {
    signs_ += cost;
    ++anomalies_;
}

void Plausibility::StartWord(std::uint8_t script) {
    // A letter of another script alone between two words of one script, the first of them
    // a word of its own rather than a letter of a sign such as «%s» or «-C».
    if (wordLength_ == 1 && lengthBefore_ > 1 && scriptBefore_ == script && wordScript_ != script) {
        Flag(kLoneLetter);
    }
    scriptBefore_ = wordScript_;
    lengthBefore_ = wordLength_;
    wordScript_ = script;
    wordLength_ = 1;
}

void Plausibility::Add(const CharInfo& info, bool undefined) {
    if (undefined) {
        Flag(kUndefined);
    }
    const bool afterLetter = IsLetter(last_);
    // A sentence begins after a full stop, ? or ! and a blank, quotation marks and inverted
    // marks coming between.
    const Stop stop = stop_;
    switch (info.kind) {
        case CharKind::FullStop:
        case CharKind::Closing:
            stop_ = Stop::Mark;
            break;
        case CharKind::Blank:
            stop_ = stop_ == Stop::Mark ? Stop::MarkAndBlank : stop_;
            break;
        case CharKind::Quotation:
        case CharKind::OpeningQuotation:
        case CharKind::Guillemet:
        case CharKind::Opening:
            break;
        default:
            stop_ = Stop::None;
    }
    // An ellipsis with blanks on both sides ends a text or a line; a word seldom follows it.
    switch (ellipsis_) {
        case Ellipsis::None:
            break;
        case Ellipsis::AfterBlank:
            ellipsis_ = info.kind == CharKind::Blank ? Ellipsis::Apart : Ellipsis::None;
            break;
        case Ellipsis::Apart:
            if (IsLetter(info)) {
                Flag(kLoneMark);
            }
            if (info.kind != CharKind::Blank && info.kind != CharKind::Punctuation) {
                ellipsis_ = Ellipsis::None;
            }
            break;
    }
    if (info.kind == CharKind::Ellipsis && last_.kind == CharKind::Blank) {
        ellipsis_ = Ellipsis::AfterBlank;
    }
    // A quotation mark with blanks on both sides touches no word.
    if (markAlone_ && info.kind == CharKind::Blank) {
        Flag(kLoneMark);
    }
    const bool quotation = info.kind == CharKind::Quotation ||
                           info.kind == CharKind::OpeningQuotation ||
                           info.kind == CharKind::ClosingQuotation;
    markAlone_ = quotation && last_.kind == CharKind::Blank;
    // An apostrophe that joins no letters closes a quotation.
    if (last_.kind == CharKind::Apostrophe && !(quoteAfterLetter_ && IsLetter(info))) {
        CloseQuotation();
    }
    switch (info.kind) {
        case CharKind::Letter:
        case CharKind::OtherLetter: {
            if (!afterLetter) {
                StartWord(info.script);
            } else {
                ++wordLength_;
            }
            if (afterLetter && last_.script != info.script) {
                Flag(kMixedScripts);
            }
            if (afterLetter && info.upper && !last_.upper && last_.kind == CharKind::Letter) {
                Flag(kCapitalInWord);
            }
            if (last_.kind == CharKind::Symbol || last_.kind == CharKind::Typographic ||
                last_.kind == CharKind::Sign) {
                Flag(kSymbolBesideLetter);
            }
            // An apostrophe joins two letters now and then (French, English, Ukrainian); no
            // other quotation mark does.
            if (last_.kind == CharKind::Apostrophe && quoteAfterLetter_) {
                signs_ += kApostropheInWord;
            }
            if ((last_.kind == CharKind::Quotation || last_.kind == CharKind::OpeningQuotation ||
                 last_.kind == CharKind::ClosingQuotation || last_.kind == CharKind::Guillemet ||
                 last_.kind == CharKind::Ellipsis) &&
                quoteAfterLetter_) {
                Flag(kQuotationInWord);
            } else if (last_.kind == CharKind::Ellipsis) {
                // An ellipsis ends what comes before it; a word seldom begins right after one.
                Flag(kLoneMark);
            }

            const bool sameWord = last_.kind == CharKind::Letter && last_.script == info.script;
            if (!sameWord) {
                EndWord();
                wordAscii_ = true;
                wordHash_ = kWordHashStart;
                capitalizedHash_ = kCapitalizedWordHashStart;
                sentenceStart_ = !letterSeen_ || stop == Stop::MarkAndBlank;
                capitals_ = 0;
                letters_ = 0;
                mixedCase_ = false;
                std::ranges::fill(known_, KnownBeginning{});
                // A text begins with a capital more often than not.
                if (!letterSeen_ && !info.upper) {
                    signs_ += kSmallFirst;
                }
            }
            letterSeen_ = true;
            wordAscii_ = wordAscii_ && info.ascii;
            // Capitals begin words or fill them: a small letter after two or more capitals
            // that began the word («Mİll») is seldom written.
            // Either is written in neither of a dictionary's cases.
            if (info.upper) {
                signs_ += kCapital;
                mixedCase_ = mixedCase_ || capitals_ != letters_;
                capitals_ += capitals_ == letters_ ? 1 : 0;
            } else if (capitals_ >= 2 && capitals_ == letters_) {
                Flag(kSmallAfterCapitals);
                mixedCase_ = true;
            }
            ++letters_;
            if (info.kind == CharKind::OtherLetter) {
                // No dictionary holds a word with it.
                Flag(kOtherLetter);
                std::ranges::fill(known_, KnownBeginning{});
                break;
            }
            const std::size_t before = sameWord ? last_.index : 0;
            for (std::size_t i = 0; i < languages_.size(); ++i) {
                const Language& language = languages_[i];
                if (language.script == info.script) {
                    word_[i] += language.costs[before * language.side + info.index];
                }
            }
            costScript_ = info.script;
            wordHash_ = NextWordHash(wordHash_, info.index);
            capitalizedHash_ = NextWordHash(capitalizedHash_, info.index);
            if (!wordAscii_ && letters_ >= kKnownStemLetters && letters_ <= kKnownWordLetters) {
                NoteKnownBeginning(info.script);
            }
            break;
        }
        case CharKind::Sign:
            EndWord();
            signs_ += kSign;
            if (afterLetter) {
                Flag(kSymbolBesideLetter);
            }
            break;
        case CharKind::Symbol:
            EndWord();
            Flag(kSymbol + (afterLetter ? kSymbolBesideLetter : 0));
            break;
        case CharKind::Control:
            EndWord();
            Flag(kControl);
            break;
        case CharKind::Blank:
            EndWord();
            signs_ += kBlank;
            break;
        case CharKind::Punctuation:
        case CharKind::FullStop:
            EndWord();
            signs_ += kPunctuation;
            break;
        case CharKind::Quotation:
        case CharKind::OpeningQuotation:
        case CharKind::ClosingQuotation:
        case CharKind::Guillemet:
        case CharKind::Ellipsis:
        case CharKind::Apostrophe:
            EndWord();
            signs_ += kQuotation;
            quoteAfterLetter_ = afterLetter;
            // ‘ and “ close a quotation that is open; else, as „ always does, they open one,
            // which a letter seldom comes right before.
            if (info.kind == CharKind::ClosingQuotation ||
                (info.kind == CharKind::Quotation && quotations_ != 0)) {
                CloseQuotation();
            } else if (info.kind == CharKind::Quotation ||
                       info.kind == CharKind::OpeningQuotation) {
                ++quotations_;
                if (afterLetter) {
                    Flag(kLoneMark);
                }
            } else if (info.kind == CharKind::Guillemet) {
                // Guillemets pair, whichever way they point («French», »German«).
                guillemetOpen_ = !guillemetOpen_;
            }
            break;
        case CharKind::Opening:
            EndWord();
            signs_ += kQuotation;
            if (afterLetter) {
                Flag(kSymbolBesideLetter);
            }
            ++open_;
            break;
        case CharKind::Closing:
            EndWord();
            signs_ += kPunctuation;
            open_ -= open_ != 0 ? 1 : 0;
            break;
        case CharKind::Typographic:
            EndWord();
            signs_ += kTypographic;
            if (afterLetter) {
                Flag(kSymbolBesideLetter);
            }
            break;
    }
    last_ = info;
}

Plausibility Plausibility::Ended() const {
    Plausibility ended = *this;
    ended.EndWord();
    // An inverted mark that no ? or ! closes.
    for (std::size_t i = 0; i < open_; ++i) {
        ended.Flag(kSymbolBesideLetter);
    }
    if (markAlone_) {
        ended.Flag(kLoneMark);
    }
    if (last_.kind == CharKind::Apostrophe) {
        ended.CloseQuotation();
    }
    // A quotation that nothing closes.
    for (std::size_t i = 0; i < ended.quotations_ + (guillemetOpen_ ? 1 : 0); ++i) {
        ended.Flag(kLoneMark);
    }
    // A short word beyond ASCII's letters in a script that holds few of the text's letters.
    const auto main = std::ranges::max_element(ended.scriptLetters_) - ended.scriptLetters_.begin();
    for (std::size_t s = 0; s < kScripts.size(); ++s) {
        if (static_cast<std::ptrdiff_t>(s) != main) {
            ended.signs_ += kLoneLetter * static_cast<std::int64_t>(ended.singles_[s]);
        }
    }
    return ended;
}

std::size_t Plausibility::Anomalies() const {
    return Ended().anomalies_;
}

std::int64_t Plausibility::Cost() const {
    const Plausibility ended = Ended();
    std::array<std::int64_t, kScripts.size()> best;
    best.fill(std::numeric_limits<std::int64_t>::max());
    for (std::size_t i = 0; i < languages_.size(); ++i) {
        best[languages_[i].script] = std::min(best[languages_[i].script], ended.costs_[i]);
    }
    std::int64_t total = ended.signs_;
    for (const std::int64_t cost : best) {
        if (cost != std::numeric_limits<std::int64_t>::max()) {
            total += cost;
        }
    }
    return total;
}

}  // namespace glyphora::repair
