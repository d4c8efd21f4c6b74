// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "cli/lone_number.h"
#include "codepage/code_page.h"
#include "codepage/text.h"

namespace glyphora::cli {

// The exit statuses of the command line.
enum Status : int {
    kDone = 0,
    kBadInput = 1,  // ill-formed input, characters without a code, or output that failed
    kUsage = 2,
};

// The modes of the command line. Each writes UTF-8 to standard output, says what went
// wrong on standard error and returns the exit status. Text read from standard input is
// UTF-8 too.

// The codes of each of `texts` on a line of its own, as a Chr list or, when `plain`, as
// numbers; with no texts, those of the whole of standard input, read as it comes, then
// one line break.
int Encode(std::span<const Text> texts, bool plain, const CodePage& page);

// The characters of each of `codes`, each followed by a line break; with no codes, those of
// standard input, without its last line break, and nothing added. A code without a character
// in the page is written as U+FFFD and counted.
int Decode(std::span<const Text> codes, const CodePage& page, char16_t decimalSeparator);

// The codes of `texts`, which holds one text or none for the whole of standard input, in
// each accepted code page that has a code for all of its characters: a line for each page,
// its name, a tab and the codes.
int EncodeOnEveryPage(std::span<const Text> texts, bool plain);

// The characters of `codes`, which holds one code text or none for standard input without
// its last line break, in each accepted code page: a line for each, its name, a tab and the
// characters. A page that leaves a code undefined shows U+FFFD for it, which is that page's
// answer, not a failure.
int DecodeOnEveryPage(std::span<const Text> codes, char16_t decimalSeparator);

// Each of `texts` repaired, on a line of its own: read back through the pair of pages
// that garbled it, named on standard error, or left as it is, with a note and kBadInput,
// when it reads best so. With no texts, the whole of standard input, nothing added, its
// pair chosen from its beginning.
int Repair(std::span<const Text> texts);

// The readings of `texts`, which holds one text or none for the whole of standard input,
// that read better than the text as it is, the most plausible first: a line for each, the
// page it was written in, a tab, the page it was read as, a tab and the reading.
int RepairOnEveryPage(std::span<const Text> texts);

// The 256 codes, one a line: code, hex code, the list's symbol, code point, title.
int Table(const CodePage& page);

// The description panel's text of `code`.
int Describe(Code code, const CodePage& page);

// The accepted code pages one a line, `localePage` marked.
int ListCodePages(std::string_view localePage);

// A word on standard error when a single number was out of range and read as another: the
// correction of a plain number `codes`, else the note of `lone`, which was fed the text, on a
// whole number too long to be a plain one. `lone` starts afresh.
void SayCorrected(TextView codes, const std::optional<Text>& corrected, LoneNumber& lone);

// A text's last line ends with a line break, which belongs to no code.
TextView WithoutLastLineBreak(TextView text);

}  // namespace glyphora::cli
