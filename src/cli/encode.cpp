// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <unistd.h>

#include "cli/commands.h"
#include "cli/outcome.h"
#include "cli/streams.h"
#include "convert/encode_symbols.h"

namespace glyphora::cli {
namespace {

// Encodes standard input a chunk at a time, so that memory does not grow with it. The
// chunks' codes are joined as the codes of one text are.
void EncodeInput(bool prefix, const CodePage& page, Outcome& outcome, Output& out) {
    Text text;
    bool written = false;
    std::optional<std::size_t> invalidAt;
    const bool read = ReadText(
        STDIN_FILENO, text,
        [&] {
            if (!text.empty()) {
                if (written) {
                    out.Write(CodeSeparator(prefix));
                }
                out.Write(EncodeSymbolsUtf8(text, prefix, page, outcome.WithoutCode()));
                written = true;
                text.clear();
            }
            return !out.Stopped();
        },
        invalidAt);
    if (invalidAt) {
        outcome.InvalidUtf8(*invalidAt);
    } else if (!read) {
        outcome.ReadFailed();
    } else {
        out.Write("\n");
    }
}

}  // namespace

int Encode(std::span<const Text> texts, bool plain, const CodePage& page) {
    Outcome outcome(&page);
    Output out(STDOUT_FILENO);
    if (texts.empty()) {
        EncodeInput(!plain, page, outcome, out);
    }
    for (const Text& text : texts) {
        out.Write(EncodeSymbolsUtf8(text, !plain, page, outcome.WithoutCode()));
        out.Write("\n");
    }
    return outcome.Finish(out);
}

}  // namespace glyphora::cli
