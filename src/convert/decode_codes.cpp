// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "convert/decode_codes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "codepage/ascii.h"
#include "codepage/utf8.h"
#include "convert/plain_number.h"

namespace glyphora {
namespace {

constexpr Code kMaxCode = 255;
constexpr TextView kChrOpen = u"chr(";

// "chr(" in any case. Only ASCII letters matter: no other character lower-cases to one.
bool BeginsChrList(TextView s) {
    return s.size() >= kChrOpen.size() &&
           std::equal(kChrOpen.begin(), kChrOpen.end(), s.begin(),
                      [](char16_t open, char16_t c) { return open == AsciiLower(c); });
}

// A value read, clamped to 0..255.
Code Clamped(unsigned value) {
    return static_cast<Code>(std::min<unsigned>(value, kMaxCode));
}

// A code as the byte that the decoder keeps, or as its character in a page: the readers
// below append either, so that a text at hand whole is read straight into its characters.
struct AsByte {
    char operator()(Code code) const { return static_cast<char>(code); }
};
struct AsChar {
    const CodePage& page;
    char16_t operator()(Code code) const { return page.Chr(code); }
};

// Appends what `unitOf` makes of each code of `codes`, one byte each.
template <typename Unit, typename UnitOf>
void AppendAs(std::string_view codes, std::basic_string<Unit>& out, UnitOf unitOf) {
    const std::size_t base = out.size();
    out.resize(base + codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        out[base + i] = unitOf(static_cast<Code>(codes[i]));
    }
}

// The numbers separated by blanks, read in one pass, as the filter would keep them: the
// characters other than digits and blanks are dropped, so they neither end a number nor
// start one. `state` carries a number over to the next piece of the text.
template <typename In, typename Unit, typename UnitOf>
void ReadNumberList(std::basic_string_view<In> s, NumberListState& state,
                    std::basic_string<Unit>& out, UnitOf unitOf) {
    // Each number but the last is followed by a blank.
    out.reserve(out.size() + s.size() / 2 + 1);
    // Gathered in a small buffer and appended in runs, which costs less than one at a time.
    std::array<Unit, 4096> run;
    std::size_t inRun = 0;
    const auto give = [&](unsigned number) {
        run[inRun++] = unitOf(Clamped(number));
        if (inRun == run.size()) {
            out.append(run.data(), inRun);
            inRun = 0;
        }
    };
    auto [value, inNumber] = state;
    const In* at = s.data();
    const In* const end = at + s.size();
    while (at != end) {
        // The common shape, one to three digits and a blank, read in one step between two
        // numbers; anything else takes the step of a single character below.
        if (!inNumber && end - at >= 4) {
            const unsigned d0 = UnitValue(at[0]) - unsigned{'0'};
            const unsigned d1 = UnitValue(at[1]) - unsigned{'0'};
            const unsigned d2 = UnitValue(at[2]) - unsigned{'0'};
            std::size_t length = 0;
            if (d0 <= 9) {
                if (at[1] == ' ') {
                    value = d0;
                    length = 2;
                } else if (d1 <= 9) {
                    if (at[2] == ' ') {
                        value = d0 * 10 + d1;
                        length = 3;
                    } else if (d2 <= 9 && at[3] == ' ') {
                        value = d0 * 100 + d1 * 10 + d2;
                        length = 4;
                    }
                }
            }
            if (length != 0) {
                give(value);
                value = 0;
                at += length;
                continue;
            }
        }
        const unsigned c = UnitValue(*at++);
        if (c >= '0' && c <= '9') {
            value = std::min<unsigned>(value * 10 + (c - '0'), kMaxCode + 1U);
            inNumber = true;
        } else if (c == ' ' && inNumber) {
            give(value);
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
        out.push_back(unitOf(Clamped(state.value)));
    }
    state = {};
}

// What the filter of a Chr list keeps of each ASCII character, lower-cased: the digits,
// "c", "h", "r", "(" and "-"; 0 for a character it drops, as it drops every other one.
constexpr std::array<char16_t, 128> kChrListKeeps = [] {
    std::array<char16_t, 128> keeps{};
    for (const char16_t c : std::u16string_view(u"0123456789chr(-")) {
        keeps[c] = c;
        keeps[AsciiUpper(c)] = c;
    }
    return keeps;
}();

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
template <typename Unit, typename UnitOf>
void EndChrPiece(ChrListState& state, std::basic_string<Unit>& out, UnitOf unitOf) {
    if (state.inPiece) {
        out.push_back(unitOf(Clamped(state.negative ? 0 : state.value)));
    }
    state = {};
}

// A Chr list read as the filter and the cut at every "chr(" would read it, in one pass.
// `state` carries a piece and a "chr(" begun over to the next piece of the text.
template <typename In, typename Unit, typename UnitOf>
void ReadChrList(std::basic_string_view<In> s, ChrListState& state, std::basic_string<Unit>& out,
                 UnitOf unitOf) {
    for (const In unit : s) {
        const unsigned value = UnitValue(unit);
        const char16_t c = value < kChrListKeeps.size() ? kChrListKeeps[value] : 0;
        if (c == 0) {
            continue;
        }
        if (c == kChrOpen[state.matched]) {
            if (++state.matched == kChrOpen.size()) {
                EndChrPiece(state, out, unitOf);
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
template <typename Unit, typename UnitOf>
void EndChrList(ChrListState& state, std::basic_string<Unit>& out, UnitOf unitOf) {
    for (std::size_t i = 0; i < state.matched; ++i) {
        ReadChrPiece(kChrOpen[i], state);
    }
    EndChrPiece(state, out, unitOf);
}

// The longest code text that is a single number: a sign, "0." and three zeros before 15
// significant digits. Any longer text is a list.
constexpr std::size_t kLongestNumber = 21;

// A code text without blanks that is a single number: its code, clamped to 0..255, with
// the code text to show instead set in `corrected` when it was out of range; nothing when
// `s` is no single number.
std::optional<Code> SingleNumber(TextView s, char16_t decimalSeparator,
                                 std::optional<Text>& corrected) {
    const std::optional<std::int64_t> rounded = RoundedPlainNumber(s, decimalSeparator);
    if (!rounded) {
        return std::nullopt;
    }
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
    return static_cast<Code>(n);
}

}  // namespace

DecodeResult DecodeCodes(TextView text, const CodePage& page, char16_t decimalSeparator) {
    // The form that a text typed into the code box mostly has, read without a decoder, as
    // the whole text is at hand and need not be held.
    DecodeResult result;
    if (const std::optional<Code> code =
            SingleNumber(TrimBlanks(text), decimalSeparator, result.corrected)) {
        result.symbols.push_back(page.Chr(*code));
    } else {
        result = CodesDecoder(page, decimalSeparator).Finish(text);
    }
    return result;
}

std::string DecodedCodes(TextView text, const CodePage& page, char16_t decimalSeparator) {
    std::string codes;
    CodesDecoder(page, decimalSeparator).Finish(text, codes);
    return codes;
}

void CodesDecoder::Feed(TextView piece) {
    piece = Settle(piece);
    if (form_ != Form::Undecided) {
        ReadOn(piece);
    }
}

void CodesDecoder::Feed(std::string_view utf8) {
    if (form_ != Form::Undecided) {
        ReadOn(utf8);
        return;
    }
    Text piece;
    AppendUtf8(utf8, true, piece);
    Feed(piece);
}

TextView CodesDecoder::Settle(TextView piece) {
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
        // Up to the next blank, but no further than a single number can be long.
        const std::size_t run =
            std::min({piece.find(u' '), piece.size(), kLongestNumber + 1 - held_.size()});
        held_.append(piece.substr(0, run));
        piece.remove_prefix(run);
        if (BeginsChrList(held_)) {
            Decide(Form::ChrOrNumberList);
        } else if (held_.size() > kLongestNumber) {
            Decide(Form::NumberList);
        }
    }
    return piece;
}

void CodesDecoder::Decide(Form form) {
    form_ = form;
    Text begun = std::exchange(held_, Text());
    if (blankAfter_) {
        begun.push_back(u' ');
    }
    ReadOn(TextView(begun));
}

template <typename In>
void CodesDecoder::ReadOn(std::basic_string_view<In> piece) {
    if (form_ == Form::NumberList) {
        ReadNumberList(piece, list_, codes_, AsByte{});
        return;
    }
    NoteEnd(piece);
    ReadChrList(piece, chr_, chrCodes_, AsByte{});
    ReadNumberList(piece, list_, listCodes_, AsByte{});
    GiveAgreed();
}

template <typename In>
void CodesDecoder::NoteEnd(std::basic_string_view<In> piece) {
    if (const std::size_t end = piece.find_last_not_of(In{' '}); end != piece.npos) {
        endsInParenthesis_ = piece[end] == In{')'};
    }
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
    AppendAs(codes_, symbols, AsChar{page_});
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

template <typename Unit, typename UnitOf>
void CodesDecoder::End(TextView last, std::basic_string<Unit>& out, UnitOf unitOf,
                       std::optional<Text>& corrected) {
    last = Settle(last);
    // What was read before the last piece comes first; the last is read straight into `out`.
    AppendAs(codes_, out, unitOf);
    codes_.clear();
    switch (form_) {
        case Form::Undecided:
            // The whole text, without the blanks around it.
            if (const std::optional<Code> code =
                    SingleNumber(held_, decimalSeparator_, corrected)) {
                out.push_back(unitOf(*code));
            } else {
                ReadNumberList(TextView(held_), list_, out, unitOf);
                EndNumberList(list_, out, unitOf);
            }
            break;
        case Form::NumberList:
            ReadNumberList(last, list_, out, unitOf);
            EndNumberList(list_, out, unitOf);
            break;
        case Form::ChrOrNumberList:
            // After what the two readings agreed on, the rest of the one that the end chose,
            // and the last piece read only that way.
            NoteEnd(last);
            if (endsInParenthesis_) {
                AppendAs(chrCodes_, out, unitOf);
                ReadChrList(last, chr_, out, unitOf);
                EndChrList(chr_, out, unitOf);
            } else {
                AppendAs(listCodes_, out, unitOf);
                ReadNumberList(last, list_, out, unitOf);
                EndNumberList(list_, out, unitOf);
            }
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
}

DecodeResult CodesDecoder::Finish(TextView last) {
    DecodeResult result;
    End(last, result.symbols, AsChar{page_}, result.corrected);
    return result;
}

std::optional<Text> CodesDecoder::Finish(TextView last, std::string& codes) {
    std::optional<Text> corrected;
    End(last, codes, AsByte{}, corrected);
    return corrected;
}

}  // namespace glyphora
