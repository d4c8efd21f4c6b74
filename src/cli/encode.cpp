// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <unistd.h>

#include <algorithm>
#include <string>

#include "cli/commands.h"
#include "cli/outcome.h"
#include "cli/streams.h"
#include "codepage/utf8.h"
#include "convert/encode_symbols.h"

namespace glyphora::cli {
namespace {

constexpr std::size_t kChunk = std::size_t{1} << 20;

// Encodes standard input a chunk at a time, so that memory does not grow with it. The
// chunks' codes are joined as the codes of one text are.
void EncodeInput(bool prefix, const CodePage& page, Outcome& outcome, Output& out) {
    std::string bytes(kChunk, '\0');
    std::size_t kept = 0;    // the start of a character cut off by the last chunk
    std::size_t offset = 0;  // of bytes[0] in the input
    Text text;
    std::string utf8;
    bool written = false;
    for (;;) {
        const std::optional<std::size_t> got =
            ReadSome(STDIN_FILENO, bytes.data() + kept, bytes.size() - kept);
        if (!got) {
            outcome.ReadFailed();
            break;
        }
        const std::size_t size = kept + *got;
        const bool atEnd = *got == 0;
        text.clear();
        const Utf8Read read = AppendUtf8(std::string_view(bytes.data(), size), atEnd, text);
        if (!text.empty()) {
            utf8.clear();
            if (written) {
                AppendAsUtf8(CodeSeparator(prefix), utf8);
            }
            AppendAsUtf8(EncodeSymbols(text, prefix, page), utf8);
            out.Write(utf8);
            outcome.CountWithoutCode(text);
            written = true;
        }
        if (read.invalidAt) {
            outcome.InvalidUtf8(offset + *read.invalidAt);
            return;
        }
        if (atEnd || out.Stopped()) {
            break;
        }
        kept = size - read.consumed;
        std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(read.consumed),
                  bytes.begin() + static_cast<std::ptrdiff_t>(size), bytes.begin());
        offset += read.consumed;
    }
    out.Write("\n");
}

}  // namespace

int Encode(std::span<const Text> texts, bool plain, const CodePage& page) {
    Outcome outcome(&page);
    Output out(STDOUT_FILENO);
    if (texts.empty()) {
        EncodeInput(!plain, page, outcome, out);
    }
    std::string line;
    for (const Text& text : texts) {
        line.clear();
        AppendAsUtf8(EncodeSymbols(text, !plain, page), line);
        line.push_back('\n');
        out.Write(line);
        outcome.CountWithoutCode(text);
    }
    return outcome.Finish(out);
}

}  // namespace glyphora::cli
