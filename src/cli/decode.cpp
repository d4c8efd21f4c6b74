// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <unistd.h>

#include <string>

#include "cli/commands.h"
#include "cli/outcome.h"
#include "cli/streams.h"
#include "codepage/utf8.h"
#include "convert/decode_codes.h"

namespace glyphora::cli {
namespace {

// The characters of one code text, and a word on standard error when a single number was
// out of range and read as another.
void DecodeOne(TextView codes, const CodePage& page, char16_t decimalSeparator,
               std::string_view after, Output& out) {
    const DecodeResult result = DecodeCodes(codes, page, decimalSeparator);
    WriteText(result.symbols, out);
    out.Write(after);
    if (result.corrected) {
        std::string said;
        AppendAsUtf8(TrimBlanks(codes), said);
        said += " is out of range, read as ";
        AppendAsUtf8(*result.corrected, said);
        Say(said);
    }
}

// A text's last line ends with a line break, which belongs to no code.
TextView WithoutLastLineBreak(TextView text) {
    if (text.ends_with(u'\n')) {
        text.remove_suffix(text.ends_with(u"\r\n") ? 2 : 1);
    }
    return text;
}

}  // namespace

int Decode(std::span<const Text> codes, const CodePage& page, char16_t decimalSeparator) {
    Outcome outcome(&page);
    Output out(STDOUT_FILENO);
    for (const Text& text : codes) {
        DecodeOne(text, page, decimalSeparator, "\n", out);
    }
    if (codes.empty()) {
        // Whether the input is one number or a list depends on all of it. A file's text has
        // at most as many units as the file has bytes.
        Text text;
        text.reserve(KnownSize(STDIN_FILENO));
        AdviseLargePages(text.data(), text.capacity() * sizeof(char16_t));
        std::optional<std::size_t> invalidAt;
        if (!ReadText(
                STDIN_FILENO, text, [] { return true; }, invalidAt)) {
            if (invalidAt) {
                outcome.InvalidUtf8(*invalidAt);
            } else {
                outcome.ReadFailed();
            }
            return outcome.Finish(out);
        }
        DecodeOne(WithoutLastLineBreak(text), page, decimalSeparator, "", out);
    }
    return outcome.Finish(out);
}

}  // namespace glyphora::cli
