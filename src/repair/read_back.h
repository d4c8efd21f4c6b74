// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "codepage/text.h"
#include "repair/garbling.h"

namespace glyphora::repair {

// Undoes a garbling as a text comes, a part at a time: each character's code in the page it
// was read as, those codes read in the page they were written in, as UTF-8. Memory does not
// grow with the text: at most a UTF-8 character cut by the end of a part waits for the next.
class ReadBack {
  public:
    explicit ReadBack(const Garbling& garbling, std::span<const GarblePage> pages = GarblePages());

    // Appends the reading of `text`, the next part of the garbled text, to `out`; `atEnd`
    // says that no part follows.
    void Add(TextView text, bool atEnd, std::string& out);

    // The characters that the page it was read as has no code for, which are kept as they
    // are.
    std::size_t Unheld() const { return unheld_; }
    // The codes that are no UTF-8 where it was written in UTF-8, or that have no character
    // in the page it was written in, each read as U+FFFD.
    std::size_t Invalid() const { return invalid_; }

  private:
    void AddUtf8(bool atEnd, std::string& out);

    const GarblePage* read_;
    const GarblePage* written_;  // null for UTF-8
    std::string codes_;          // for UTF-8: the codes not yet read
    std::size_t unheld_ = 0;
    std::size_t invalid_ = 0;
};

// The reading of the whole of `text` through `garbling`; nothing when it is none: a
// character that the page it was read as has no code for, or codes that are no UTF-8 or no
// character of the page it was written in.
std::optional<Text> ReadBackText(TextView text, const Garbling& garbling,
                                 std::span<const GarblePage> pages = GarblePages());

}  // namespace glyphora::repair
