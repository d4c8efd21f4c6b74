#include "convert/filter_chars.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace glyphora {

Text FilterChars(TextView text, TextView filter, const CodePage& page) {
    if (text.empty() || filter.empty()) {
        return {};
    }
    try {
        std::size_t pos = 0;
        const unsigned mode = page.Asc(NextChar(filter, pos));
        // Sorted, so that each character of `text` is looked up, not searched for.
        std::vector<char32_t> set;
        while (pos < filter.size()) {
            set.push_back(NextChar(filter, pos));
        }
        std::sort(set.begin(), set.end());

        Text result;
        result.reserve(text.size());
        ForEachChar(text, [&](char32_t ch, TextView units) {
            const unsigned found = std::binary_search(set.begin(), set.end(), ch) ? 1 : 0;
            if ((mode ^ found) != 0) {
                result.append(units);
            }
        });
        return result;
    } catch (const std::exception&) {
        // The filter never fails its caller; running out of memory yields nothing.
        return {};
    }
}

}  // namespace glyphora
