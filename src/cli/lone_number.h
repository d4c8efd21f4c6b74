// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

#include "codepage/text.h"

namespace glyphora::cli {

// Whether a code text, fed in pieces, is one whole number out of range that is too long to
// be a plain number: "99999999999999999999", "-1234567890123456". The decoding reads such a
// number as a list of one, which clamps it to the nearest code without correcting it, so the
// command line notes it as it notes a plain number out of range. Memory stays flat whatever
// the text: only the first digits of a long number are kept, to be shown.
class LoneNumber {
  public:
    void Feed(TextView piece);
    // The same, of a piece in well-formed UTF-8, whose characters other than ASCII end a
    // number as they do in UTF-16.
    void Feed(std::string_view utf8);

    // The code text as the note shows it and the code that it was read as, when the text fed
    // since the last call was one number out of range; and starts afresh.
    struct Note {
        Text asked;
        Text readAs;
    };
    std::optional<Note> Finish();

  private:
    template <typename In>
    void FeedUnits(std::basic_string_view<In> piece);

    enum class State { Blanks, Sign, Digits, BlanksAfter, Other };
    // How much of a long number the note shows, before "…".
    static constexpr std::size_t kShown = 24;

    State state_ = State::Blanks;
    bool negative_ = false;
    // The value, saturating just above the highest code.
    unsigned value_ = 0;
    Text shown_;
    bool cut_ = false;
};

}  // namespace glyphora::cli
