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
        languages_.push_back(
            {language.script, std::size_t{model.letters[language.script]} + 1, language.costs});
    }
    costs_.assign(languages_.size(), 0);
}

void Plausibility::EndWord() {
    if (last_.kind != CharKind::Letter) {
        return;
    }
    for (std::size_t i = 0; i < languages_.size(); ++i) {
        const Language& language = languages_[i];
        if (language.script == last_.script) {
            costs_[i] += language.costs[last_.index * language.side];
        }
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
            // An apostrophe may join two letters, but seldom does; no other quotation mark
            // does.
            if (last_.kind == CharKind::Apostrophe && quoteAfterLetter_) {
                signs_ += kQuotationInWord;
            }
            if (last_.kind == CharKind::Quotation && quoteAfterLetter_) {
                Flag(kQuotationInWord);
            }

            const bool sameWord = last_.kind == CharKind::Letter && last_.script == info.script;
            if (!sameWord) {
                EndWord();
            }
            if (info.kind == CharKind::OtherLetter) {
                Flag(kOtherLetter);
                break;
            }
            const std::size_t before = sameWord ? last_.index : 0;
            for (std::size_t i = 0; i < languages_.size(); ++i) {
                const Language& language = languages_[i];
                if (language.script == info.script) {
                    costs_[i] += language.costs[before * language.side + info.index];
                }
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
            EndWord();
            signs_ += kPunctuation;
            break;
        case CharKind::Quotation:
        case CharKind::Apostrophe:
            EndWord();
            signs_ += kQuotation;
            quoteAfterLetter_ = afterLetter;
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

std::size_t Plausibility::Anomalies() const {
    return anomalies_ + open_;
}

std::int64_t Plausibility::Cost() const {
    Plausibility ended = *this;
    ended.EndWord();
    // An inverted mark that no ? or ! closes.
    ended.signs_ += kSymbolBesideLetter * static_cast<std::int64_t>(open_);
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
