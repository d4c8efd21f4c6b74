// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "codepage/code_page.h"
#include "codepage/text.h"

namespace glyphora {
class Output;
}

namespace glyphora::cli {

// What went wrong during one run, said on standard error once the output is complete.
class Outcome {
  public:
    // `page` is the one that characters are encoded in or codes decoded in, if any.
    explicit Outcome(const CodePage* page = nullptr) : page_(page) {}

    // Characters that had no code in the page.
    std::size_t& WithoutCode() { return withoutCode_; }
    // Codes that had no character in the page.
    std::size_t& WithoutCharacter() { return withoutCharacter_; }
    // Takes what reading standard input gave: whether it was read to its end, and where
    // it stopped being UTF-8, if it did. True when the whole input was read as UTF-8.
    bool ReadWhole(bool read, std::optional<std::size_t> invalidAt);
    // The codes held back on disk could not be written or read (errno tells why).
    void HoldFailed();

    // Flushes `out`, says what went wrong and gives the exit status. A reader that went
    // away ends the run quietly and successfully: it chose to read no more.
    int Finish(Output& out) const;

  private:
    const CodePage* page_;
    std::size_t withoutCode_ = 0;
    std::size_t withoutCharacter_ = 0;
    std::optional<std::size_t> invalidAt_;
    int readError_ = 0;
    int holdError_ = 0;
};

// The one text of `texts`, else the whole of standard input; nothing when the input cannot
// be read, which `outcome` then tells.
std::optional<Text> OneText(std::span<const Text> texts, Outcome& outcome);

// A number that takes the same plural form as `count` in every language: the forms depend
// on the last digits, and the translation functions take an int.
int PluralOf(std::size_t count);

}  // namespace glyphora::cli
