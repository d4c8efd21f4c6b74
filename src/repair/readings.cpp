// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "repair/readings.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "codepage/utf8.h"
#include "repair/plausibility.h"

namespace glyphora::repair {
namespace {

// FNV-1a over the characters of a reading, which tells readings apart.
class TextHash {
  public:
    // Mixes in a whole character per step, not its bytes, so values compare only with others made
    // here, and the order of the characters counts.
    void Add(char32_t ch) { value_ = (value_ ^ ch) * 0x100000001B3ULL; }
    std::uint64_t Value() const { return value_; }

  private:
    std::uint64_t value_ = 0xCBF29CE484222325ULL;
};

struct Scored {
    std::int64_t cost;
    std::size_t anomalies;
    std::uint64_t hash;
};

// The reading of `codes` as written in the single-byte `page`; nothing when a code has no
// character there.
std::optional<Scored> ScorePage(std::string_view codes, const GarblePage& page) {
    Plausibility plausibility;
    TextHash hash;
    for (const char byte : codes) {
        // Without the cast, codes from 128 up could become negative where char is signed and index
        // before the tables.
        const auto code = static_cast<unsigned char>(byte);
        if (!page.page.Defined(code)) {
            return std::nullopt;
        }
        plausibility.Add(page.infos[code], page.undefined[code]);
        hash.Add(page.page.Chr(code));
    }
    return Scored{plausibility.Cost(), plausibility.Anomalies(), hash.Value()};
}

// The reading of `codes` as UTF-8; nothing when they are not.
std::optional<Scored> ScoreUtf8(std::string_view codes, bool complete) {
    Plausibility plausibility;
    TextHash hash;
    const auto add = [&](char32_t ch) {
        plausibility.Add(ClassifyChar(ch));
        hash.Add(ch);
    };
    // Runs of single-byte characters and single decoded characters both end in `add`, in text
    // order, so the hash is comparable with those of the other readings.
    const Utf8Read read = ReadUtf8(
        codes, complete,
        [&](const unsigned char* run, std::size_t length) {
            for (std::size_t i = 0; i < length; ++i) {
                add(run[i]);
            }
        },
        add);
    if (read.invalidAt) {
        return std::nullopt;
    }
    return Scored{plausibility.Cost(), plausibility.Anomalies(), hash.Value()};
}

// The codes of `text` in `page`; nothing when the page lacks a character of it.
std::optional<std::string> CodesIn(TextView text, const CodePage& page) {
    std::string codes;
    codes.reserve(text.size());
    bool held = true;
    ForEachChar(text, [&](char32_t ch, TextView) {
        // Once false, `held` stays false; the codes pushed after that are thrown away with the
        // string.
        held = held && page.Holds(ch);
        codes.push_back(static_cast<char>(page.Asc(ch)));
    });
    if (!held) {
        return std::nullopt;
    }
    return codes;
}

}  // namespace

Ranking RankReadings(TextView text, bool complete, std::span<const GarblePage> pages) {
    Ranking ranking;
    Plausibility asIs;
    TextHash asIsHash;
    ForEachChar(text, [&](char32_t ch, TextView) {
        asIs.Add(ClassifyChar(ch));
        asIsHash.Add(ch);
    });
    ranking.asIsCost = asIs.Cost();
    ranking.asIsAnomalies = asIs.Anomalies();
    // Starting with the text's own hash drops readings that change nothing, such as plain ASCII
    // through two pages that agree on it. Sameness is judged by the hash alone.
    std::unordered_set<std::uint64_t> seen{asIsHash.Value()};
    for (std::size_t read = 0; read < pages.size(); ++read) {
        const std::optional<std::string> codes = CodesIn(text, pages[read].page);
        if (!codes) {
            continue;
        }
        // Set even if no reading through this page is kept below.
        ranking.held = true;
        const auto add = [&](std::size_t written, const Scored& scored) {
            if (seen.insert(scored.hash).second) {
                ranking.readings.push_back({{written, read}, scored.cost, scored.anomalies});
            }
        };
        if (const std::optional<Scored> scored = ScoreUtf8(*codes, complete)) {
            add(Garbling::kUtf8, *scored);
        }
        for (std::size_t written = 0; written < pages.size(); ++written) {
            if (written == read) {
                continue;
            }
            if (const std::optional<Scored> scored = ScorePage(*codes, pages[written])) {
                add(written, *scored);
            }
        }
    }
    // Stable, so readings of equal rank stay in the order they were found.
    std::ranges::stable_sort(ranking.readings, {}, RankCost);
    return ranking;
}

std::int64_t RankCost(const Reading& reading) {
    return reading.cost + kAnomalyRank * static_cast<std::int64_t>(reading.anomalies);
}

// With costs in kCostUnitsPerNat, a reading must be cheaper than the text by more than 3 if it has
// fewer anomalies, 10 if it has as many, and 16 if it has one more. The unsigned subtraction
// cannot wrap, since the case of fewer has already returned.
bool ReadsBetter(const Reading& reading, const Ranking& ranking) {
    if (reading.anomalies < ranking.asIsAnomalies) {
        return reading.cost + kRepairMargin < ranking.asIsCost;
    }
    // Each sign more than the text shows counts as it does in the ranking.
    const auto more = static_cast<std::int64_t>(reading.anomalies - ranking.asIsAnomalies);
    return reading.cost + kSameSignsMargin + kAnomalyRank * more < ranking.asIsCost;
}

std::optional<Reading> BestRepair(const Ranking& ranking) {
    // The first in rank may fail where a later one passes, so the search goes on. In
    // kCostUnitsPerNat, take a text of cost 20 with one anomaly: a reading of cost 10 with one
    // anomaly ranks at 16 but fails, as 10 + 10 is not below 20; one of cost 16.5 with none ranks
    // at 16.5 and passes, as 19.5 is.
    for (const Reading& reading : ranking.readings) {
        if (ReadsBetter(reading, ranking)) {
            return reading;
        }
    }
    return std::nullopt;
}

}  // namespace glyphora::repair
