// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "repair/char_classes.h"

#include <algorithm>
#include <array>

namespace glyphora::repair {
namespace {

// The punctuation of running text beyond ASCII: quotation marks, guillemets, the ellipsis and
// Spanish's inverted marks, which touch the words they go with, and what stands apart from words:
// the no-break space, dashes and the bullet.
constexpr std::array<char32_t, 2> kQuotation = {0x2018, 0x201C};
constexpr std::array<char32_t, 3> kGuillemets = {0xAB, 0xBB, 0x2039};
constexpr std::array<char32_t, 2> kApostrophes = {0x2019, 0x2BC};
constexpr std::array<char32_t, 2> kOpening = {0xA1, 0xBF};
constexpr std::array<char32_t, 4> kTypographic = {0xA0, 0x2013, 0x2014, 0x2022};
// The signs of prices, measures, rights, numbers and ordinals.
constexpr std::array<char32_t, 15> kSigns = {0xA3, 0xA7,   0xA9,   0xAE, 0xB0,   0xB1, 0xB5, 0xD7,
                                             0xF7, 0x20AC, 0x2122, 0xA5, 0x2116, 0xAA, 0xBA};

// The signs inside the scripts' ranges: Latin-1's symbols, × and ÷, Greek's numeral signs,
// tonos and ano teleia, Cyrillic's signs and combining marks.
bool SignInScriptRange(char32_t ch) {
    return (ch >= 0x5B && ch <= 0x60) || (ch >= 0x7B && ch <= 0xBF) || ch == 0xD7 || ch == 0xF7 ||
           ch == 0x374 || ch == 0x375 || ch == 0x37E || ch == 0x384 || ch == 0x385 || ch == 0x387 ||
           (ch >= 0x482 && ch <= 0x489);
}

bool IsControl(char32_t ch) {
    return (ch < 0x20 && ch != '\t' && ch != '\n' && ch != '\r') || (ch >= 0x7F && ch <= 0x9F);
}

// Letters of the scripts the model does not know: from Armenian to the end of the
// Latin, Greek and Cyrillic supplements, and the East Asian scripts; the rest beyond the
// model's scripts (punctuation, arrows, mathematics, box drawing, private use) are signs.
bool IsOtherLetter(char32_t ch) {
    return (ch >= 0x530 && ch < 0x2000) || (ch >= 0x3040 && ch < 0xD800) ||
           (ch >= 0xF900 && ch < 0xFE00) || (ch >= 0xFE70 && ch < 0xFF00) || ch >= 0x10000;
}

}  // namespace

CharInfo ClassifyChar(char32_t ch, const LetterModel& model) {
    const auto form = std::lower_bound(model.forms.begin(), model.forms.end(), ch,
                                       [](const ModelLetter& f, char32_t c) { return f.ch < c; });
    if (form != model.forms.end() && form->ch == ch) {
        return {CharKind::Letter, form->script, form->index, form->upper, ch < 0x80};
    }
    if (IsControl(ch)) {
        return {CharKind::Control};
    }
    if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || (ch >= '0' && ch <= '9')) {
        return {CharKind::Blank};
    }
    if (ch == '?' || ch == '!') {
        return {CharKind::Closing};
    }
    if (ch == '.') {
        return {CharKind::FullStop};
    }
    if (ch < 0x80) {
        return {CharKind::Punctuation};
    }
    if (std::ranges::find(kQuotation, ch) != kQuotation.end()) {
        return {CharKind::Quotation};
    }
    if (ch == 0x201E) {
        return {CharKind::OpeningQuotation};
    }
    if (ch == 0x201D) {
        return {CharKind::ClosingQuotation};
    }
    if (ch == 0x2026) {
        return {CharKind::Ellipsis};
    }
    if (std::ranges::find(kGuillemets, ch) != kGuillemets.end()) {
        return {CharKind::Guillemet};
    }
    if (std::ranges::find(kApostrophes, ch) != kApostrophes.end()) {
        return {CharKind::Apostrophe};
    }
    if (std::ranges::find(kOpening, ch) != kOpening.end()) {
        return {CharKind::Opening};
    }
    if (std::ranges::find(kTypographic, ch) != kTypographic.end()) {
        return {CharKind::Typographic};
    }
    if (std::ranges::find(kSigns, ch) != kSigns.end()) {
        return {CharKind::Sign};
    }
    if (SignInScriptRange(ch)) {
        return {CharKind::Symbol};
    }
    for (std::size_t s = 0; s < kScripts.size(); ++s) {
        if (ch >= kScripts[s].first && ch <= kScripts[s].last) {
            return {CharKind::OtherLetter, static_cast<std::uint8_t>(s)};
        }
    }
    if (IsOtherLetter(ch)) {
        return {CharKind::OtherLetter};
    }
    return {CharKind::Symbol};
}

}  // namespace glyphora::repair
