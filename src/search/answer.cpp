// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "search/answer.h"

#include <string>

#include "convert/decode_codes.h"

namespace glyphora::search {
namespace {

constexpr char16_t kControlPictures = 0x2400;  // ␀, the picture of code 0
constexpr char16_t kDeletePicture = 0x2421;    // ␡
constexpr char16_t kBlankPicture = 0x2423;     // ␣

// Every character of `text` has a code in `page`, which gives it back.
bool PageHolds(TextView text, const CodePage& page) {
    bool holds = true;
    ForEachChar(text, [&](char32_t c, TextView) { holds = holds && page.Chr(page.Asc(c)) == c; });
    return holds;
}

// The name line of the description panel, "   National characters: simbol Ж".
Text FirstLine(const CharTable& table, Code code) {
    const Text description = DescriptionText(table, code);
    const TextView line = TextView(description).substr(0, description.find(u"\r\n"));
    return Text(TrimBlanks(line));
}

}  // namespace

std::optional<Answer> AnswerQuery(const Query& query, const CodePage& page, const CharTable& table,
                                  char16_t decimalSeparator) {
    Answer answer{query.kind, {}, {}, 0, {}};
    // The codes asked for, read as the code box reads them; those of the characters asked
    // for, which the page holds.
    std::string codes;
    if (query.kind == Query::Kind::Codes) {
        if (!PageHolds(query.text, page)) {
            return std::nullopt;
        }
        answer.symbols = query.text;
        ForEachChar(answer.symbols,
                    [&](char32_t c, TextView) { codes.push_back(static_cast<char>(page.Asc(c))); });
    } else {
        // A code without a character decodes to U+FFFD, and its description says so.
        codes = DecodedCodes(query.text, page, decimalSeparator);
        for (const char code : codes) {
            answer.symbols.push_back(page.Chr(static_cast<Code>(code)));
        }
    }
    if (codes.empty()) {
        return std::nullopt;
    }
    for (const char code : codes) {
        if (!answer.codes.empty()) {
            answer.codes.push_back(u' ');
        }
        AppendDecimal(answer.codes, static_cast<unsigned char>(code));
    }
    answer.count = codes.size();
    if (answer.count == 1) {
        answer.description = FirstLine(table, static_cast<Code>(codes.front()));
    }
    return answer;
}

Text Visible(TextView text) {
    Text shown(text);
    const bool blanks = TrimBlanks(text).empty();
    for (char16_t& c : shown) {
        if (c < 0x20) {
            c = static_cast<char16_t>(kControlPictures + c);
        } else if (c == 0x7F) {
            c = kDeletePicture;
        } else if (c == u' ' && blanks) {
            c = kBlankPicture;
        }
    }
    return shown;
}

}  // namespace glyphora::search
