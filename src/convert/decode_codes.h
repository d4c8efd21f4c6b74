// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "codepage/code_page.h"
#include "codepage/text.h"

namespace glyphora {

struct DecodeResult {
    Text symbols;
    // The code text to show instead, set only when a single number was out of range.
    std::optional<Text> corrected;

    bool operator==(const DecodeResult&) const = default;
};

// The characters of a code text in one of three forms: a single number ("65", "-2.5"),
// a Chr list ("Chr(72) & Chr(105)") or numbers separated by blanks ("72 105"). Codes are
// clamped to 0..255. `decimalSeparator` is that of the user's number settings: a single
// number with a fraction counts as one only where it is ".".
DecodeResult DecodeCodes(TextView text, const CodePage& page, char16_t decimalSeparator);

// Where a number list stands between two pieces of its text.
struct NumberListState {
    unsigned value = 0;
    bool inNumber = false;
};

// DecodeCodes of a code text that arrives in pieces, with the same result as DecodeCodes
// of the whole text. A text that is too long for a single number and does not begin as a
// Chr list can only be a number list, which is decoded as it comes, so that such a text is
// never held whole; any other text is held until its end.
class CodesDecoder {
  public:
    CodesDecoder(const CodePage& page, char16_t decimalSeparator);

    void Feed(TextView piece);
    // The characters decoded so far that were not taken yet.
    Text TakeSymbols();
    // The text held so far: all of it that was fed, unless it is a number list.
    TextView Held() const { return held_; }
    // Ends the text: the characters not taken yet, and the correction of a single number.
    DecodeResult Finish();

  private:
    const CodePage& page_;
    char16_t decimalSeparator_;
    bool isList_ = false;
    Text held_;
    // The first and last units of `held_` that are not blanks.
    std::size_t first_ = TextView::npos;
    std::size_t last_ = 0;
    NumberListState list_;
    Text symbols_;
};

}  // namespace glyphora
