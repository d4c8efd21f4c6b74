// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// FilterChars on any text and filter, in any accepted page.

#include <set>

#include "convert/filter_chars.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace glyphora;
    using namespace glyphora::fuzz;
    Bytes bytes(data, size);
    const CodePage& page = TakeOptions(bytes).page;
    const auto [textBytes, filterBytes] = SplitAtFF(bytes);
    const Text text = TextOf(textBytes);
    const Text filter = TextOf(filterBytes);
    const Text result = FilterChars(text, filter, page);
    if (text.empty() || filter.empty()) {
        FUZZ_CHECK(result.empty());
        return 0;
    }

    std::size_t setStart = 0;
    const Code mode = page.Asc(NextChar(filter, setStart));
    std::set<char32_t> set;
    ForEachChar(TextView(filter).substr(setStart), [&](char32_t ch, TextView) { set.insert(ch); });

    // The result is `text` less the characters that the mode drops, in their order: mode 0
    // keeps the members of the set only, mode 1 its non-members only, other modes all.
    Text kept;
    ForEachChar(text, [&](char32_t ch, TextView units) {
        const bool member = set.contains(ch);
        if (mode > 1 || (mode == 0) == member) {
            kept.append(units);
        }
    });
    FUZZ_CHECK(result == kept);
    return 0;
}
