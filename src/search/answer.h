// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "codepage/code_page.h"
#include "codepage/text.h"
#include "search/query.h"

namespace glyphora::search {

// The one result of a query, worked out by the core as the command line's --encode --plain
// and --decode would.
struct Answer {
    Query::Kind kind;
    // The characters, asked for or decoded, and their codes as plain numbers («72 105»).
    Text symbols;
    Text codes;
    std::size_t count = 0;
    // For a single character, the first line of its description without the blanks before.
    Text description;
    // The characters as a result's title shows them (see ShownSymbols), and how many of them
    // it leaves out.
    Text shown;
    std::size_t hidden = 0;

    bool operator==(const Answer&) const = default;
};

// The answer of `query` in `page`; nothing when a character has no code in the page or the
// code text decodes to nothing. Of the page's character table, only the row that the answer
// shows is built.
std::optional<Answer> AnswerQuery(const Query& query, const CodePage& page,
                                  char16_t decimalSeparator);

// A garbled text read back (see RankReadings): the reading, as a result's title shows it, and
// the pages that the text was written in and read as.
struct Repaired {
    Text reading;
    Text shown;
    std::string written;
    std::string read;

    bool operator==(const Repaired&) const = default;
};

// The repair of the garbled `text`, shown as the characters of `page`; nothing when it reads
// best as it is.
std::optional<Repaired> RepairText(TextView text, const CodePage& page);

// What a result's title shows of `symbols`, the characters of `page`, with the number of
// characters it leaves out. The fonts of GNOME Shell and KRunner draw no control character,
// nor its picture (␇): a control code alone shows as the list's mnemonic (BEL, NUL, SP), and
// a longer text leaves its control characters out; a text of blanks alone shows as open
// boxes (␣), so that no title looks empty.
struct Shown {
    Text text;
    std::size_t hidden = 0;

    bool operator==(const Shown&) const = default;
};
Shown ShownSymbols(TextView symbols, const CodePage& page);

}  // namespace glyphora::search
