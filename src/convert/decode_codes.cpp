// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "convert/decode_codes.h"

#include <algorithm>
#include <array>
#include <utility>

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
        if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c - u'A' + u'a');
        }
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

// Cuts the kept characters of `s` at every `separator` and appends the code of each
// non-empty piece.
template <typename PieceCode>
void AppendPieces(TextView s, TextView set, TextView separator, PieceCode pieceCode,
                  const CodePage& page, Text& symbols) {
    const Text kept = FilterChars(s, WithMode0(page, set), page);
    const TextView f = kept;
    // Every piece but the last is followed by a separator.
    symbols.reserve(f.size() / (separator.size() + 1) + 1);
    std::size_t start = 0;
    while (start <= f.size()) {
        const std::size_t next = std::min(f.find(separator, start), f.size());
        const TextView piece = f.substr(start, next - start);
        if (!piece.empty()) {
            symbols.push_back(page.Chr(pieceCode(piece)));
        }
        start = next + separator.size();
    }
}

// The numbers separated by blanks, read in one pass, as the filter would keep them: the
// characters other than digits and blanks are dropped, so they neither end a number nor
// start one. `state` carries a number over to the next piece of the text.
void ReadNumberList(TextView s, NumberListState& state, const CodePage& page, Text& symbols) {
    // Gathered in a small buffer and appended in runs, which costs less than a character at
    // a time.
    std::array<char16_t, 4096> run;
    std::size_t inRun = 0;
    auto [value, inNumber] = state;
    for (const char16_t c : s) {
        if (c >= u'0' && c <= u'9') {
            value = std::min<unsigned>(value * 10 + (c - u'0'), kMaxCode + 1U);
            inNumber = true;
        } else if (c == u' ' && inNumber) {
            run[inRun++] = page.Chr(static_cast<Code>(std::min<unsigned>(value, kMaxCode)));
            if (inRun == run.size()) {
                symbols.append(run.data(), inRun);
                inRun = 0;
            }
            value = 0;
            inNumber = false;
        }
    }
    symbols.append(run.data(), inRun);
    state = {value, inNumber};
}

// The end of the text ends its last number.
void EndNumberList(NumberListState& state, const CodePage& page, Text& symbols) {
    if (state.inNumber) {
        symbols.push_back(page.Chr(static_cast<Code>(std::min<unsigned>(state.value, kMaxCode))));
    }
    state = {};
}

// The longest code text that is a single number: a sign, "0." and three zeros before 15
// significant digits. Any longer text is a list.
constexpr std::size_t kLongestNumber = 21;

}  // namespace

DecodeResult DecodeCodes(TextView text, const CodePage& page, char16_t decimalSeparator) {
    // The code text is read lower-cased, but only the Chr list has letters that matter:
    // a plain number has none and the number list keeps only digits and blanks. So only
    // that form pays for the lower-cased copy.
    const TextView s = TrimBlanks(text);
    DecodeResult result;
    if (s.empty()) {
        return result;
    }

    if (const auto rounded = RoundedPlainNumber(s, decimalSeparator)) {
        std::int64_t n = *rounded;
        if (n < 0) {
            n = -n;
            Text digits;
            AppendDecimal(digits, static_cast<std::uint64_t>(n));
            result.corrected = std::move(digits);
        }
        if (n > kMaxCode) {
            n = kMaxCode;
            result.corrected = u"255";
        }
        result.symbols.push_back(page.Chr(static_cast<Code>(n)));
        return result;
    }

    if (IsChrList(s)) {
        AppendPieces(LowerAscii(s), u"1234567890chr(-", kChrOpen, ChrPieceCode, page,
                     result.symbols);
    } else {
        // Each number but the last is followed by a blank.
        result.symbols.reserve(s.size() / 2 + 1);
        NumberListState state;
        ReadNumberList(s, state, page, result.symbols);
        EndNumberList(state, page, result.symbols);
    }
    return result;
}

CodesDecoder::CodesDecoder(const CodePage& page, char16_t decimalSeparator)
    : page_(page), decimalSeparator_(decimalSeparator) {}

void CodesDecoder::Feed(TextView piece) {
    if (isList_) {
        ReadNumberList(piece, list_, page_, symbols_);
        return;
    }
    // Only the new piece is searched for blanks, so that holding a long text stays linear.
    const std::size_t before = held_.size();
    held_.append(piece);
    if (first_ == TextView::npos) {
        first_ = held_.find_first_not_of(u' ', before);
    }
    if (const std::size_t last = piece.find_last_not_of(u' '); last != TextView::npos) {
        last_ = before + last;
    }
    // Decided once the text without its blanks is too long for a single number and its
    // beginning is not that of a Chr list; a Chr list is known only at its end.
    if (first_ != TextView::npos && last_ - first_ + 1 > kLongestNumber &&
        LowerAscii(TextView(held_).substr(first_, kChrOpen.size())) != kChrOpen) {
        isList_ = true;
        ReadNumberList(held_, list_, page_, symbols_);
        held_ = Text();
    }
}

Text CodesDecoder::TakeSymbols() {
    return std::exchange(symbols_, Text());
}

DecodeResult CodesDecoder::Finish() {
    if (!isList_) {
        first_ = TextView::npos;
        last_ = 0;
        return DecodeCodes(std::exchange(held_, Text()), page_, decimalSeparator_);
    }
    EndNumberList(list_, page_, symbols_);
    isList_ = false;
    return {TakeSymbols(), std::nullopt};
}

}  // namespace glyphora
