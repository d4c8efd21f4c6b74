// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text's readings are readings of it: garbled again through their pair, each gives the
// text back; and reading back a part at a time gives what reading the whole does.

#include <algorithm>
#include <string>

#include "codepage/utf8.h"
#include "fuzz_input.h"
#include "repair/read_back.h"
#include "repair/readings.h"

namespace {

using namespace glyphora;

// `reading` garbled through `garbling`: its codes in the page it was written in, read as the
// page it was read as.
Text Garble(TextView reading, const repair::Garbling& garbling) {
    const auto pages = repair::GarblePages();
    std::string codes;
    if (garbling.written == repair::Garbling::kUtf8) {
        AppendAsUtf8(reading, codes);
    } else {
        ForEachChar(reading, [&](char32_t ch, TextView) {
            FUZZ_CHECK(pages[garbling.written].page.Holds(ch));
            codes.push_back(static_cast<char>(pages[garbling.written].page.Asc(ch)));
        });
    }
    Text garbled;
    for (const char code : codes) {
        garbled.push_back(pages[garbling.read].page.Chr(static_cast<Code>(code)));
    }
    return garbled;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace glyphora::fuzz;
    const Text text = TextOf(Bytes(data, size));
    const repair::Ranking ranking = repair::RankReadings(text);
    const std::optional<repair::Reading> best = repair::BestRepair(ranking);
    FUZZ_CHECK(!best || repair::ReadsBetter(*best, ranking));
    FUZZ_CHECK(ranking.held || ranking.readings.empty());
    // The best few, as the window offers them.
    const std::size_t checked = std::min<std::size_t>(ranking.readings.size(), 3);
    for (std::size_t i = 0; i < checked; ++i) {
        const repair::Garbling& garbling = ranking.readings[i].garbling;
        const std::optional<Text> reading = repair::ReadBackText(text, garbling);
        FUZZ_CHECK(reading.has_value());
        FUZZ_CHECK(*reading != text);
        FUZZ_CHECK(Garble(*reading, garbling) == text);

        std::string whole;
        AppendAsUtf8(*reading, whole);
        repair::ReadBack back(garbling);
        std::string parts;
        const std::size_t cut = std::min(text.size(), size % 7 + 1);
        back.Add(TextView(text).substr(0, cut), false, parts);
        back.Add(TextView(text).substr(cut), true, parts);
        FUZZ_CHECK(parts == whole);
    }
    return 0;
}
