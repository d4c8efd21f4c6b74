// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "repair/letter_model.h"

namespace glyphora::repair {

// What a character says about the plausibility of a text, whatever its language.
enum class CharKind : std::uint8_t {
    Blank,             // blanks, line breaks, tabs and digits
    Punctuation,       // ASCII's other signs
    FullStop,          // the full stop, which ends a sentence
    Closing,           // ASCII's ? and !, which close what Spanish's inverted marks open and end
                       // a sentence
    Quotation,         // ‘ and “, which open a quotation, or close one in German
    OpeningQuotation,  // „, which opens a quotation
    ClosingQuotation,  // ”, which closes a quotation
    Guillemet,         // guillemets, which French sets apart from their words by blanks
    Ellipsis,          // the ellipsis, which follows a word or, in German, stands apart
    Apostrophe,        // ’ and ʼ, which join the letters of a word or close a quotation
    Opening,           // Spanish's inverted marks, ¿ and ¡, which begin words and end none
    Typographic,  // the rest of typeset text's punctuation, which stands apart: dashes, no-break
                  // space, bullet
    Sign,  // the signs that running text holds now and then: ©, ®, °, ±, ×, €, £, §, ™, №, º
    Letter,       // a letter of the model's alphabets
    OtherLetter,  // any other letter
    Symbol,       // any other sign, which running text seldom holds: box drawing, ¤, ¬...
    Control,      // a control character other than a line's or a tab's, C1 included
};

struct CharInfo {
    CharKind kind = CharKind::Blank;
    // For letters: the index in kScripts, or kNoScript; the index in its alphabet (from 1)
    // for the model's letters; whether it is a capital; whether it is ASCII's.
    std::uint8_t script = kNoScript;
    std::uint8_t index = 0;
    bool upper = false;
    bool ascii = false;

    static constexpr std::uint8_t kNoScript = 0xFF;
};

// What `ch` is, by the model's letters and the blocks of Unicode.
CharInfo ClassifyChar(char32_t ch, const LetterModel& model = BuiltLetterModel());

}  // namespace glyphora::repair
