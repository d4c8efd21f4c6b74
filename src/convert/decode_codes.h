// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// The codes that DecodeCodes reads in `text`, one byte each, whether `page` has characters
// for them or not.
std::string DecodedCodes(TextView text, const CodePage& page, char16_t decimalSeparator);

// Where a number list stands between two pieces of its text.
struct NumberListState {
    unsigned value = 0;
    bool inNumber = false;
};

// Where a Chr list stands between two pieces of its text, in the characters that its
// filter keeps.
struct ChrListState {
    // How many characters of "chr(" the last kept characters began.
    std::size_t matched = 0;
    // The piece since the last "chr(": whether it has begun, with a "-", and the value of its
    // leading digits while they last.
    bool inPiece = false;
    bool negative = false;
    bool inDigits = false;
    unsigned value = 0;
};

// The reader of code texts: DecodeCodes gives the whole text to Finish at once (a single
// number it reads itself, with the same function), and a text that arrives in pieces is
// decoded as it comes, in memory that does not grow with the text. Only the beginning of a text
// that may still be a single number is held, without its blanks: once the text is too long for one
// or has a blank inside, it is a list and is decoded as it comes. A text that begins as a Chr list
// is one only if it ends with ")", which is known at its end: until its last piece it is read both
// ways at once, and the characters on which the two readings agree are given as they come. Only
// where the two readings differ (a piece such as "Chr(-1)" or "Chr(7 2)") are the codes of both
// held until the end, unless the caller takes them.
class CodesDecoder {
  public:
    CodesDecoder(const CodePage& page, char16_t decimalSeparator)
        : page_(page), decimalSeparator_(decimalSeparator) {}

    void Feed(TextView piece);
    // The same, of a piece in well-formed UTF-8. A list's readers keep only ASCII characters,
    // so once the text is known to be a list its bytes are read as they are; only its
    // beginning, while it may be a single number, is read as UTF-16.
    void Feed(std::string_view utf8);
    // The characters decoded so far that were not taken yet.
    Text TakeSymbols();
    // The same as codes, one byte each, put in `into` whose room is kept for the next, so
    // that a stream takes them without allocating.
    void TakeCodes(std::string& into);
    // The beginning of the text that is held while it may be a single number, without
    // blanks; empty once the text is known to be a list.
    TextView Held() const { return held_; }
    // How many codes are held back because the two readings of a text that begins as a Chr
    // list differ.
    std::size_t HeldBack() const { return chrCodes_.size() + listCodes_.size(); }
    // Those codes, read as a Chr list and as a number list, moved to the ends of `chrList`
    // and `numberList`, so that a caller can keep them elsewhere until the end of the text
    // says which is its result: the Chr list exactly when EndsAsChrList() then. What
    // Finish() gives follows them.
    void TakeHeldBack(std::string& chrList, std::string& numberList);
    // The text so far, which began as a Chr list, ends with ")".
    bool EndsAsChrList() const { return endsInParenthesis_; }
    // Ends the text with its last piece `last`: the characters not taken yet, and the
    // correction of a single number. As the end is known, the last piece of a text that began
    // as a Chr list is read only the way that its end chooses.
    DecodeResult Finish(TextView last = {});
    // The same, with the codes not taken yet appended to `codes`, one byte each.
    std::optional<Text> Finish(TextView last, std::string& codes);

  private:
    enum class Form { Undecided, NumberList, ChrOrNumberList };

    // Reads the beginning of a text that may be a single number, until its form is known:
    // what is left of `piece` then.
    TextView Settle(TextView piece);
    void Decide(Form form);
    // Reads a piece that is not the last, both ways where the text began as a Chr list; in
    // UTF-16 units or UTF-8 bytes.
    template <typename In>
    void ReadOn(std::basic_string_view<In> piece);
    // Notes whether the last character of `piece` that is not a blank is ")".
    template <typename In>
    void NoteEnd(std::basic_string_view<In> piece);
    // Moves what the two readings agree on to `codes_`.
    void GiveAgreed();
    // Reads the last piece and appends all the codes not taken yet to `out`, as what `unitOf`
    // makes of them; sets the correction of a single number, and leaves the state of a new
    // text.
    template <typename Unit, typename UnitOf>
    void End(TextView last, std::basic_string<Unit>& out, UnitOf unitOf,
             std::optional<Text>& corrected);

    const CodePage& page_;
    char16_t decimalSeparator_;
    Form form_ = Form::Undecided;
    Text held_;
    // Blanks followed the held characters.
    bool blankAfter_ = false;
    NumberListState list_;
    ChrListState chr_;
    // The last character that is not a blank is ")".
    bool endsInParenthesis_ = false;
    bool readingsDiffer_ = false;
    // The codes of the two readings that are not known to agree yet, and those decoded and
    // not taken.
    std::string chrCodes_;
    std::string listCodes_;
    std::string codes_;
};

}  // namespace glyphora
