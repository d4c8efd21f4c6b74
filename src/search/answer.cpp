// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "search/answer.h"

#include <algorithm>
#include <string>

#include "convert/decode_codes.h"
#include "repair/read_back.h"
#include "repair/readings.h"
#include "toolkit/no_character.h"

namespace glyphora::search {
namespace {

constexpr char16_t kBlankPicture = 0x2423;  // ␣, which the common fonts (DejaVu) have

// Unicode's control characters, C0, DEL and C1: nothing a font draws.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Every character of `text` has a code in `page`, which gives it back.
bool PageHolds(TextView text, const CodePage& page) {
    bool holds = true;
    ForEachChar(text, [&](char32_t c, TextView) { holds = holds && page.Holds(c); });
    return holds;
}

// The name line of the description panel, "   National characters: simbol Ж".
Text FirstLine(const CodePage& page, Code code) {
    const Text description = DescriptionText(BuildShownCharRow(page, code));
    const TextView line = TextView(description).substr(0, description.find(u"\r\n"));
    return Text(TrimBlanks(line));
}

}  // namespace

std::optional<Answer> AnswerQuery(const Query& query, const CodePage& page,
                                  char16_t decimalSeparator) {
    Answer answer{query.kind, {}, {}, 0, {}, {}, 0};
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
        answer.description = FirstLine(page, static_cast<Code>(codes.front()));
    }
    Shown shown = ShownSymbols(answer.symbols, page);
    answer.shown = std::move(shown.text);
    answer.hidden = shown.hidden;
    return answer;
}

std::optional<Repaired> RepairText(TextView text, const CodePage& page) {
    const std::optional<repair::Reading> best = repair::BestRepair(repair::RankReadings(text));
    if (!best) {
        return std::nullopt;
    }
    Repaired repaired;
    repaired.reading = repair::ReadBackText(text, best->garbling).value();
    repaired.shown = ShownSymbols(repaired.reading, page).text;
    repaired.written = repair::WrittenName(best->garbling);
    repaired.read = repair::ReadName(best->garbling);
    return repaired;
}

Shown ShownSymbols(TextView symbols, const CodePage& page) {
    Shown shown;
    std::size_t end = 0;
    const char32_t first = symbols.empty() ? U'\0' : NextChar(symbols, end);
    if (!symbols.empty() && end == symbols.size()) {
        // The list names codes 0 to 32 and 127; the C1 characters that stand for undefined
        // codes have no name there.
        if (first >= 0x80 && IsControl(first)) {
            shown.hidden = 1;
        } else if (page.Holds(first)) {
            shown.text = BuildShownCharRow(page, page.Asc(first)).Simb;
        } else {
            // U+FFFD, which a code without a character decodes to.
            shown.text = Text(symbols);
        }
        return shown;
    }
    ForEachChar(symbols, [&](char32_t c, TextView encoded) {
        if (IsControl(c)) {
            ++shown.hidden;
        } else {
            shown.text.append(encoded);
        }
    });
    if (!shown.text.empty() && TrimBlanks(shown.text).empty()) {
        std::fill(shown.text.begin(), shown.text.end(), kBlankPicture);
    }
    return shown;
}

}  // namespace glyphora::search
