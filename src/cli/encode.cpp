// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <unistd.h>

#include "cli/commands.h"
#include "cli/outcome.h"
#include "cli/streams.h"
#include "convert/encode_symbols.h"

namespace glyphora::cli {
namespace {

// Encodes standard input a slice at a time, straight from its bytes into the output, so that
// memory does not grow with it. The slices' codes are joined as the codes of one text are.
void EncodeInput(bool prefix, const CodePage& page, Outcome& outcome, Output& out) {
    const Utf8Encoder encoder(page, prefix);
    bool written = false;
    std::optional<std::size_t> invalidAt;
    const bool read = ReadInput(
        STDIN_FILENO,
        [&](std::string_view bytes, bool atEnd) {
            Utf8Read slice;
            out.WriteInPlace(EncodedRoom(bytes.size(), prefix), [&](char* at) {
                const EncodedUtf8 encoded =
                    encoder.Encode(bytes, atEnd, written, at, outcome.WithoutCode());
                slice = encoded.read;
                written = written || encoded.end != at;
                return encoded.end;
            });
            return InputRead{slice, !out.Stopped()};
        },
        invalidAt);
    if (outcome.ReadWhole(read, invalidAt)) {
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
