#include "convert/encode_symbols.h"

namespace glyphora {

Text EncodeSymbols(TextView text, bool prefix, const CodePage& page) {
    // "Chr(255) & " is the longest term; reserving for it keeps the building linear.
    constexpr std::size_t kLongestTerm = 11;
    Text result;
    result.reserve(text.size() * (prefix ? kLongestTerm : 4));
    ForEachChar(text, [&](char32_t ch, TextView) {
        if (prefix) {
            if (!result.empty()) {
                result.append(u"& ");
            }
            result.append(u"Chr(");
            AppendDecimal(result, page.Asc(ch));
            result.append(u") ");
        } else {
            if (!result.empty()) {
                result.push_back(u' ');
            }
            AppendDecimal(result, page.Asc(ch));
        }
    });
    result.resize(TrimBlanks(result).size());
    return result;
}

}  // namespace glyphora
