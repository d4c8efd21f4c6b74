// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "codepage/text.h"

namespace glyphora::search {

// What a search of GNOME Shell or KRunner asks of the program: «asc Ж», «Chr(72) & Chr(105)»,
// «cp866 asc Ж».
struct Query {
    enum class Kind {
        Codes,       // the codes of the characters in `text`
        Characters,  // the characters of the code text `text`
        Repair,      // the garbled `text` read back
    };
    Kind kind;
    Text text;
    // The code page named before the keyword, as written; empty for the locale's.
    std::string page;

    bool operator==(const Query&) const = default;
};

// The words of a search, as GNOME Shell and KRunner split it: runs of white space separate
// them. The queries of both go through this, so that both answer alike.
Text JoinedWords(TextView search);

// The query that `search` (joined words) asks, or nothing when it is not about codes. The
// keywords are "asc", "code" and "chr" in any case, each followed by a blank and its text,
// and the forms "Asc(...)" and "Chr(...)"; any of them may follow a code page's name. A
// single character that is not ASCII asks for its code. "repair" and "fix", followed by a
// blank and a text, ask for its repair, which tries every page itself, so no name goes
// before them.
std::optional<Query> ReadQuery(TextView search);

}  // namespace glyphora::search
