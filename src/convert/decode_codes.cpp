// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "convert/decode_codes.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "codepage/ascii.h"
#include "convert/filter_chars.h"
#include "convert/plain_number.h"

namespace glyphora {
namespace {

constexpr Code kMaxCode = 255;
constexpr TextView kChrOpen = u"chr(";

// Only ASCII letters matter below: every character that survives the filters is ASCII, and
// no other character lower-cases to one of them.
Text LowerAscii(TextView text) {
    Text lower(text);
    for (char16_t& c : lower) {
        c = AsciiLower(c);
    }
    return lower;
}

// Begins with "chr(" in any case and ends with a ")" of its own.
bool IsChrList(TextView s) {
    return s.size() > kChrOpen.size() && LowerAscii(s.substr(0, kChrOpen.size())) == kChrOpen &&
           s.ends_with(u')');
}

Text WithMode0(const CodePage& page, TextView set) {
    Text filter(1, page.Chr(0));
    filter.append(set);
    return filter;
}

// The value of leading decimal digits, saturating at 255 however many there are.
Code SaturatedDigits(TextView digits) {
    unsigned value = 0;
    for (const char16_t c : digits) {
        if (c < u'0' || c > u'9') {
            break;
        }
        value = std::min<unsigned>(value * 10 + (c - u'0'), kMaxCode + 1U);
    }
    return static_cast<Code>(std::min<unsigned>(value, kMaxCode));
}

// A piece of a Chr list: its leading integer (an optional "-" and digits) clamped to
// 0..255; a negative number or a piece without one gives 0.
Code ChrPieceCode(TextView piece) {
    return piece.front() == u'-' ? Code{0} : SaturatedDigits(piece);
}

// Cuts the kept characters of `s` at every `separator` and appends what `unitOf` makes of
// the code of each non-empty piece.
template <typename PieceCode, typename Unit, typename UnitOf>
void AppendPieces(TextView s, TextView set, TextView separator, PieceCode pieceCode,
                  const CodePage& page, std::basic_string<Unit>& out, UnitOf unitOf) {
    const Text kept = FilterChars(s, WithMode0(page, set), page);
    const TextView f = kept;
    // Every piece but the last is followed by a separator.
    out.reserve(f.size() / (separator.size() + 1) + 1);
    std::size_t start = 0;
    while (start <= f.size()) {
        const std::size_t next = std::min(f.find(separator, start), f.size());
        const TextView piece = f.substr(start, next - start);
        if (!piece.empty()) {
            out.push_back(unitOf(pieceCode(piece)));
        }
        start = next + separator.size();
    }
}

// The numbers separated by blanks, read in one pass, as the filter would keep them: the
// characters other than digits and blanks are dropped, so they neither end a number nor
// start one. `state` carries a number over to the next piece of the text. Appends what
// `unitOf` makes of each code: the code itself as a byte, or its character.
template <typename Unit, typename UnitOf>
void ReadNumberList(TextView s, NumberListState& state, std::basic_string<Unit>& out,
                    UnitOf unitOf) {
    // Gathered in a small buffer and appended in runs, which costs less than one at a time.
    std::array<Unit, 4096> run;
    std::size_t inRun = 0;
    auto [value, inNumber] = state;
    for (const char16_t c : s) {
        if (c >= u'0' && c <= u'9') {
            value = std::min<unsigned>(value * 10 + (c - u'0'), kMaxCode + 1U);
            inNumber = true;
        } else if (c == u' ' && inNumber) {
            run[inRun++] = unitOf(static_cast<Code>(std::min<unsigned>(value, kMaxCode)));
            if (inRun == run.size()) {
                out.append(run.data(), inRun);
                inRun = 0;
            }
            value = 0;
            inNumber = false;
        }
    }
    out.append(run.data(), inRun);
    state = {value, inNumber};
}

// The end of the text ends its last number.
template <typename Unit, typename UnitOf>
void EndNumberList(NumberListState& state, std::basic_string<Unit>& out, UnitOf unitOf) {
    if (state.inNumber) {
        out.push_back(unitOf(static_cast<Code>(std::min<unsigned>(state.value, kMaxCode))));
    }
    state = {};
}

// A code as the byte that the decoder keeps.
char CodeByte(Code code) {
    return static_cast<char>(code);
}

// A kept character of a Chr list's piece.
void ReadChrPiece(char16_t c, ChrListState& state) {
    const bool digit = c >= u'0' && c <= u'9';
    if (!state.inPiece) {
        state.inPiece = true;
        state.negative = c == u'-';
        state.inDigits = digit;
        state.value = digit ? unsigned{c} - u'0' : 0;
    } else if (state.inDigits && digit) {
        state.value = std::min<unsigned>(state.value * 10 + (c - u'0'), kMaxCode + 1U);
    } else {
        state.inDigits = false;
    }
}

// A "chr(" ends the piece before it: a piece that has begun gives a character.
void EndChrPiece(ChrListState& state, std::string& codes) {
    if (state.inPiece) {
        const unsigned code = state.negative ? 0 : std::min<unsigned>(state.value, kMaxCode);
        codes.push_back(static_cast<char>(code));
    }
    state = {};
}

// A Chr list read as the filter and the cut at every "chr(" would read it, in one pass.
// `state` carries a piece and a "chr(" begun over to the next piece of the text.
void ReadChrList(TextView s, ChrListState& state, std::string& codes) {
    for (char16_t c : s) {
        c = AsciiLower(c);
        const bool kept = (c >= u'0' && c <= u'9') || c == u'c' || c == u'h' || c == u'r' ||
                          c == u'(' || c == u'-';
        if (!kept) {
            continue;
        }
        if (c == kChrOpen[state.matched]) {
            if (++state.matched == kChrOpen.size()) {
                EndChrPiece(state, codes);
            }
            continue;
        }
        // What looked like the start of "chr(" belongs to the piece. As no end of "chr(" is
        // also its beginning, only a "c" can begin it again.
        for (std::size_t i = 0; i < state.matched; ++i) {
            ReadChrPiece(kChrOpen[i], state);
        }
        state.matched = 0;
        if (c == kChrOpen[0]) {
            state.matched = 1;
        } else {
            ReadChrPiece(c, state);
        }
    }
}

// The end of the text ends its last piece.
void EndChrList(ChrListState& state, std::string& codes) {
    for (std::size_t i = 0; i < state.matched; ++i) {
        ReadChrPiece(kChrOpen[i], state);
    }
    EndChrPiece(state, codes);
}

// The characters of `codes`, appended to `symbols`.
void AppendCharsOf(std::string_view codes, const CodePage& page, Text& symbols) {
    const std::size_t base = symbols.size();
    symbols.resize(base + codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        symbols[base + i] = page.Chr(static_cast<Code>(codes[i]));
    }
}

// The longest code text that is a single number: a sign, "0." and three zeros before 15
// significant digits. Any longer text is a list.
constexpr std::size_t kLongestNumber = 21;

// The code text read in whichever of its three forms it has: appends what `unitOf` makes of
// each code to `out`, and gives the code text to show instead when a single number was out
// of range.
template <typename Unit, typename UnitOf>
std::optional<Text> Decode(TextView text, const CodePage& page, char16_t decimalSeparator,
                           std::basic_string<Unit>& out, UnitOf unitOf) {
    // The code text is read lower-cased, but only the Chr list has letters that matter:
    // a plain number has none and the number list keeps only digits and blanks. So only
    // that form pays for the lower-cased copy.
    const TextView s = TrimBlanks(text);
    std::optional<Text> corrected;
    if (s.empty()) {
        return corrected;
    }

    if (const auto rounded = RoundedPlainNumber(s, decimalSeparator)) {
        std::int64_t n = *rounded;
        if (n < 0) {
            n = -n;
            Text digits;
            AppendDecimal(digits, static_cast<std::uint64_t>(n));
            corrected = std::move(digits);
        }
        if (n > kMaxCode) {
            n = kMaxCode;
            corrected = u"255";
        }
        out.push_back(unitOf(static_cast<Code>(n)));
        return corrected;
    }

    if (IsChrList(s)) {
        AppendPieces(LowerAscii(s), u"1234567890chr(-", kChrOpen, ChrPieceCode, page, out, unitOf);
    } else {
        // Each number but the last is followed by a blank.
        out.reserve(s.size() / 2 + 1);
        NumberListState state;
        ReadNumberList(s, state, out, unitOf);
        EndNumberList(state, out, unitOf);
    }
    return corrected;
}

}  // namespace

DecodeResult DecodeCodes(TextView text, const CodePage& page, char16_t decimalSeparator) {
    DecodeResult result;
    result.corrected = Decode(text, page, decimalSeparator, result.symbols,
                              [&](Code code) { return page.Chr(code); });
    return result;
}

std::string DecodedCodes(TextView text, const CodePage& page, char16_t decimalSeparator) {
    std::string codes;
    Decode(text, page, decimalSeparator, codes, CodeByte);
    return codes;
}

CodesDecoder::CodesDecoder(const CodePage& page, char16_t decimalSeparator)
    : page_(page), decimalSeparator_(decimalSeparator) {}

void CodesDecoder::Feed(TextView piece) {
    while (form_ == Form::Undecided && !piece.empty()) {
        const std::size_t blanks = std::min(piece.find_first_not_of(u' '), piece.size());
        if (blanks > 0) {
            blankAfter_ = !held_.empty();
            piece.remove_prefix(blanks);
            continue;
        }
        if (blankAfter_) {
            // A blank inside: no single number.
            Decide(Form::NumberList);
            break;
        }
        held_.push_back(piece.front());
        piece.remove_prefix(1);
        if (held_.size() == kChrOpen.size() && LowerAscii(held_) == kChrOpen) {
            Decide(Form::ChrOrNumberList);
        } else if (held_.size() > kLongestNumber) {
            Decide(Form::NumberList);
        }
    }
    if (form_ != Form::Undecided) {
        ReadOn(piece);
    }
}

void CodesDecoder::Decide(Form form) {
    form_ = form;
    Text begun = std::exchange(held_, Text());
    if (blankAfter_) {
        begun.push_back(u' ');
    }
    ReadOn(begun);
}

void CodesDecoder::ReadOn(TextView piece) {
    if (form_ == Form::NumberList) {
        ReadNumberList(piece, list_, codes_, CodeByte);
        return;
    }
    ReadNumberList(piece, list_, listCodes_, CodeByte);
    ReadChrList(piece, chr_, chrCodes_);
    if (const std::size_t last = piece.find_last_not_of(u' '); last != TextView::npos) {
        endsInParenthesis_ = piece[last] == u')';
    }
    GiveAgreed();
}

void CodesDecoder::GiveAgreed() {
    if (readingsDiffer_) {
        return;
    }
    const std::size_t both = std::min(chrCodes_.size(), listCodes_.size());
    const std::size_t agreed = static_cast<std::size_t>(
        std::mismatch(chrCodes_.begin(), chrCodes_.begin() + static_cast<std::ptrdiff_t>(both),
                      listCodes_.begin())
            .first -
        chrCodes_.begin());
    codes_.append(chrCodes_, 0, agreed);
    chrCodes_.erase(0, agreed);
    listCodes_.erase(0, agreed);
    readingsDiffer_ = agreed < both;
}

Text CodesDecoder::TakeSymbols() {
    Text symbols;
    AppendCharsOf(codes_, page_, symbols);
    codes_.clear();
    return symbols;
}

void CodesDecoder::TakeHeldBack(std::string& chrList, std::string& numberList) {
    chrList += chrCodes_;
    numberList += listCodes_;
    chrCodes_.clear();
    listCodes_.clear();
    // What the two readings agree on can no longer be told from what is left.
    readingsDiffer_ = true;
}

void CodesDecoder::TakeCodes(std::string& into) {
    into.clear();
    std::swap(into, codes_);
}

DecodeResult CodesDecoder::Finish() {
    DecodeResult result;
    switch (form_) {
        case Form::Undecided:
            result = DecodeCodes(held_, page_, decimalSeparator_);
            break;
        case Form::NumberList:
            EndNumberList(list_, codes_, CodeByte);
            result.symbols = TakeSymbols();
            break;
        case Form::ChrOrNumberList:
            if (endsInParenthesis_) {
                EndChrList(chr_, chrCodes_);
                codes_ += chrCodes_;
            } else {
                EndNumberList(list_, listCodes_, CodeByte);
                codes_ += listCodes_;
            }
            result.symbols = TakeSymbols();
            break;
    }
    form_ = Form::Undecided;
    held_.clear();
    blankAfter_ = false;
    list_ = {};
    chr_ = {};
    endsInParenthesis_ = false;
    readingsDiffer_ = false;
    chrCodes_.clear();
    listCodes_.clear();
    return result;
}

}  // namespace glyphora
