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
    std::size_t anomalies;  // see Plausibility::Anomalies
};

struct Ranking {
    // The text as it is, and whether it shows signs that a person's text seldom does.
    std::int64_t asIsCost = 0;
    std::size_t asIsAnomalies = 0;
    // Every reading that differs from the text, each result once under the first garbling
    // that gives it (the pages in their order, UTF-8 written first), the most plausible first
    // (see RankCost).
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

// How much more plausible than the text as it is a reading must be to repair it: little
// when it shows fewer of the signs that a person's text seldom does (see
// Plausibility::Anomalies), else as much as a few rare letters cost, since readings through
// neighbouring pages differ from a text in a letter or two, and more for each such sign that
// it shows beyond the text's.
inline constexpr std::int64_t kRepairMargin = 3 * kCostUnitsPerNat;
inline constexpr std::int64_t kSameSignsMargin = 10 * kCostUnitsPerNat;

// What each of those signs adds to a reading's cost when readings are ranked, beyond what it
// costs as text: a reading that shows fewer of them goes before one that costs a little less.
inline constexpr std::int64_t kAnomalyRank = 6 * kCostUnitsPerNat;

// The cost by which readings are ranked.
std::int64_t RankCost(const Reading& reading);

// Whether `reading` reads better than the text of `ranking` as it is.
bool ReadsBetter(const Reading& reading, const Ranking& ranking);

// The reading that repairs the text: the most plausible of those that read better than it.
std::optional<Reading> BestRepair(const Ranking& ranking);

}  // namespace glyphora::repair
