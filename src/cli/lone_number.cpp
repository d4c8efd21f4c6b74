// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/lone_number.h"

#include <algorithm>

namespace glyphora::cli {
namespace {

// Follows one code text through a small state machine, one unit at a time, and tells at its end
// whether it was a single whole number out of range. Both Feed overloads share one loop, and
// state, value and shown digits carry over between calls, so a number may be split across pieces.
// Finish must close each text, since it also resets the object for the next.
constexpr unsigned kMaxCode = 255;

}  // namespace

void LoneNumber::Feed(TextView piece) {
    FeedUnits(piece);
}

void LoneNumber::Feed(std::string_view utf8) {
    FeedUnits(utf8);
}

template <typename In>
void LoneNumber::FeedUnits(std::basic_string_view<In> piece) {
    for (const In unit : piece) {
        // A UTF-8 byte above 0x7F, as a UTF-16 unit, is no digit, sign or blank.
        const auto c = static_cast<char16_t>(UnitValue(unit));
        const bool digit = c >= u'0' && c <= u'9';
        // Once anything but one number was seen, nothing can undo it until Finish.
        if (state_ == State::Other) {
            return;
        }
        if (c == u' ') {
            if (state_ == State::Sign) {
                state_ = State::Other;
            } else if (state_ == State::Digits) {
                // A digit after this blank leads to Other, so "12 3" is no lone number.
                state_ = State::BlanksAfter;
            }
            continue;
        }
        if (c == u'-' && state_ == State::Blanks) {
            state_ = State::Sign;
            negative_ = true;
        } else if (digit &&
                   (state_ == State::Blanks || state_ == State::Sign || state_ == State::Digits)) {
            state_ = State::Digits;
            // Capped at 256 after each digit, so the product never exceeds 2569 however long the
            // number: "300" gives 3, 30, 256.
            value_ = std::min(value_ * 10 + (c - u'0'), kMaxCode + 1);
        } else {
            state_ = State::Other;
            continue;
        }
        if (shown_.size() < kShown) {
            shown_.push_back(c);
        } else {
            cut_ = true;
        }
    }
}

std::optional<LoneNumber::Note> LoneNumber::Finish() {
    std::optional<Note> note;
    const bool number = state_ == State::Digits || state_ == State::BlanksAfter;
    // "-0" is in range and gets no note.
    if (number && (value_ > kMaxCode || (negative_ && value_ != 0))) {
        Text readAs;
        AppendDecimal(readAs, std::min(value_, kMaxCode));
        note = Note{cut_ ? shown_ + u'…' : shown_, std::move(readAs)};
    }
    *this = LoneNumber();
    return note;
}

}  // namespace glyphora::cli
