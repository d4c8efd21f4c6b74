// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "codepage/code_page.h"
#include "codepage/text.h"

namespace glyphora {

// The reference texts of one code.
struct CharRow {
    Text Simb;    // the character, or the mnemonic of a control code
    Text Title;   // the name line
    Text Family;  // standard ASCII or national extension
    Text Class;   // the class of the code within its family
    Text Note;    // an explanatory note; empty for the printable codes
};

// One row for every code, indexed by code.
using CharTable = std::array<CharRow, 256>;

// What the row of a code without a character says instead of the character, its name and
// its note: words in the user's language, which the front ends give.
struct NoCharacterTexts {
    Text simb;
    Text title;
    Text note;
};

// The rows of every code; the characters of codes 128 to 255 come from `page`, and a code
// that it leaves undefined has the texts of `noCharacter`.
CharTable BuildCharTable(const CodePage& page, const NoCharacterTexts& noCharacter);

// The row of `code` in that table, built alone, for a front end that needs a row or two.
CharRow BuildCharRow(const CodePage& page, Code code, const NoCharacterTexts& noCharacter);

// "Code 65 = Simb A": the row's text in the list of codes.
Text ListCaption(const CharTable& table, Code code);

// The three lines of the description panel (name; family and class; note), CR LF between.
Text DescriptionText(const CharRow& row);
Text DescriptionText(const CharTable& table, Code code);

}  // namespace glyphora
