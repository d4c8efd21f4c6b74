// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "convert/filter_chars.h"

#include <algorithm>
#include <array>
#include <vector>

namespace glyphora {
namespace {

// The set of a filter: ASCII members in a table, the rest sorted, so that every character of
// the text is looked up rather than searched for.
class CharSet {
  public:
    void Add(char32_t ch) {
        if (ch < ascii_.size()) {
            ascii_[ch] = true;
        } else {
            others_.push_back(ch);
        }
    }
    void Seal() { std::sort(others_.begin(), others_.end()); }
    bool Contains(char32_t ch) const {
        return ch < ascii_.size() ? ascii_[ch]
                                  : std::binary_search(others_.begin(), others_.end(), ch);
    }

  private:
    std::array<bool, 128> ascii_{};
    std::vector<char32_t> others_;
};

}  // namespace

Text FilterChars(TextView text, TextView filter, const CodePage& page) {
    if (text.empty() || filter.empty()) {
        return {};
    }
    std::size_t inFilter = 0;
    const unsigned mode = page.Asc(NextChar(filter, inFilter));
    CharSet set;
    while (inFilter < filter.size()) {
        set.Add(NextChar(filter, inFilter));
    }
    set.Seal();

    // Sized once for the longest result and cut to length at the end.
    Text result(text.size(), u'\0');
    char16_t* out = result.data();
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const unsigned found = set.Contains(NextChar(text, pos)) ? 1 : 0;
        const std::size_t units = pos - start;
        // Written whether kept or not, and then kept or overwritten: a code text mixes
        // kept and dropped characters too evenly for a branch to guess. The result has
        // room, as it is never ahead of the text.
        out[0] = text[start];
        if (units == 2) {
            out[1] = text[start + 1];
        }
        out += (mode ^ found) != 0 ? units : 0;
    }
    result.resize(static_cast<std::size_t>(out - result.data()));
    return result;
}

}  // namespace glyphora
