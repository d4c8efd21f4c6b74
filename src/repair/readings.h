// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "codepage/text.h"
#include "repair/garbling.h"

namespace glyphora::repair {

// One way of reading a garbled text back, and how implausible the result is (see
// Plausibility).
struct Reading {
    Garbling garbling;
    std::int64_t cost;
};

struct Ranking {
    // The text as it is.
    std::int64_t asIsCost = 0;
    // Every reading that differs from the text, each result once under the first garbling
    // that gives it (the pages in their order, UTF-8 written first), the most plausible first.
    std::vector<Reading> readings;
    // Whether some page has a code for every character of the text.
    bool held = false;
};

// The characters of a text from which its garbling is chosen: those of the first 64 KiB of
// its UTF-8, about.
inline constexpr std::size_t kSampleChars = std::size_t{1} << 16;

// The readings of `text` through every pair of the pages, ranked. `complete` says that the
// text is the whole, not the beginning of a longer one, so that a UTF-8 character cut off at
// its end makes a reading impossible.
Ranking RankReadings(TextView text, bool complete = true,
                     std::span<const GarblePage> pages = GarblePages());

// How much more plausible than the text as it is a reading must be to repair it: the
// model's costs of the few letters that set a rare word apart from a common one.
inline constexpr std::int64_t kRepairMargin = 6 * kCostUnitsPerNat;

// The reading that repairs the text, if one reads better than the text as it is.
std::optional<Reading> BestRepair(const Ranking& ranking);

}  // namespace glyphora::repair
