// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <unistd.h>

#include <algorithm>
#include <string>

#include "chartable/char_table.h"
#include "cli/commands.h"
#include "cli/outcome.h"
#include "cli/streams.h"
#include "codepage/code_page_catalog.h"
#include "codepage/digits.h"
#include "codepage/utf8.h"
#include "messages/catalogues.h"
#include "toolkit/no_character.h"

namespace glyphora::cli {

int Table(const CodePage& page) {
    const CharTable table = BuildShownCharTable(page);
    Outcome outcome;
    Output out(STDOUT_FILENO);
    std::string line;
    for (unsigned code = 0; code < table.size(); ++code) {
        const CharRow& row = table[code];
        // Tabs part the five columns; the row of code 65 starts with 65 and 0x41, and its fourth
        // column is U+0041.
        line = std::to_string(code) + "\t0x" + PaddedDigits(code, 16, 2) + '\t';
        AppendAsUtf8(row.Simb, line);
        line += '\t';
        // Chr gives U+FFFD for a code without a character, which would print as if the page held
        // it. An undefined byte such as 0x81 in an 8-bit page still passes, since FromTable gives
        // it a character.
        if (page.Defined(static_cast<Code>(code))) {
            line += "U+" + PaddedDigits(page.Chr(static_cast<Code>(code)), 16, 4);
        } else {
            line += Translate("Table", "none", "the code point of a code without a character")
                        .toStdString();
        }
        line += '\t';
        AppendAsUtf8(row.Title, line);
        line += '\n';
        out.Write(line);
    }
    return outcome.Finish(out);
}

int Describe(Code code, const CodePage& page) {
    const CharTable table = BuildShownCharTable(page);
    Outcome outcome;
    Output out(STDOUT_FILENO);
    std::string text;
    // The description is taken from the table of the whole page, so that is built even for one
    // code.
    AppendAsUtf8(DescriptionText(table, code), text);
    // The panel breaks its lines with CR LF, a terminal with LF.
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    text += '\n';
    out.Write(text);
    return outcome.Finish(out);
}

int ListCodePages(std::string_view localePage) {
    Outcome outcome;
    Output out(STDOUT_FILENO);
    for (const std::string& name : AcceptedCodePages()) {
        out.Write(name);
        // The comparison is exact, so `localePage` has to be spelled as the catalogue spells it,
        // capitals included. When no accepted page has that name, the list is printed without a
        // mark.
        out.Write(name == localePage ? " (locale)\n" : "\n");
    }
    return outcome.Finish(out);
}

}  // namespace glyphora::cli
