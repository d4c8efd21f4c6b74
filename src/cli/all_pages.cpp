// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One text through every accepted code page, a line for each: the page's name, a tab, the
// result.

#include <unistd.h>

#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/outcome.h"
#include "cli/streams.h"
#include "codepage/code_page_catalog.h"
#include "convert/decode_codes.h"
#include "convert/encode_symbols.h"
#include "messages/catalogues.h"
#include "messages/say.h"

namespace glyphora::cli {
namespace {

void WritePageName(const CodePage& page, Output& out) {
    out.Write(page.Name());
    out.Write("\t");
}

}  // namespace

std::optional<Text> OneText(std::span<const Text> texts, Outcome& outcome) {
    if (!texts.empty()) {
        return texts.front();
    }
    Text text;
    std::optional<std::size_t> invalidAt;
    const bool read = ReadText(
        STDIN_FILENO, text, [] { return true; }, invalidAt);
    if (!outcome.ReadWhole(read, invalidAt)) {
        return std::nullopt;
    }
    return text;
}

int EncodeOnEveryPage(std::span<const Text> texts, bool plain) {
    Outcome outcome;
    Output out(STDOUT_FILENO);
    const std::optional<Text> text = OneText(texts, outcome);
    if (!text) {
        return outcome.Finish(out);
    }
    bool anyPage = false;
    ForEachAcceptedCodePage([&](const CodePage& page) {
        std::size_t withoutCode = 0;
        const std::string codes = EncodeSymbolsUtf8(*text, !plain, page, withoutCode);
        // A page that cannot hold the whole text is no answer.
        if (withoutCode == 0) {
            WritePageName(page, out);
            out.Write(codes);
            out.Write("\n");
            anyPage = true;
        }
        return !out.Stopped();
    });
    const int status = outcome.Finish(out);
    if (status == kDone && !anyPage) {
        Say(Translate("Messages", "no code page has a code for every character of the text")
                .toStdString());
        return kBadInput;
    }
    return status;
}

int DecodeOnEveryPage(std::span<const Text> codes, char16_t decimalSeparator) {
    Outcome outcome;
    Output out(STDOUT_FILENO);
    std::optional<Text> text = OneText(codes, outcome);
    if (!text) {
        return outcome.Finish(out);
    }
    if (codes.empty()) {
        *text = Text(WithoutLastLineBreak(*text));
    }
    std::optional<Text> corrected;
    ForEachAcceptedCodePage([&](const CodePage& page) {
        DecodeResult result = DecodeCodes(*text, page, decimalSeparator);
        WritePageName(page, out);
        WriteText(result.symbols, out);
        out.Write("\n");
        // The same in every page, so said once.
        corrected = std::move(result.corrected);
        return !out.Stopped();
    });
    // The note follows the output it is about.
    out.Flush();
    LoneNumber lone;
    lone.Feed(*text);
    SayCorrected(*text, corrected, lone);
    return outcome.Finish(out);
}

}  // namespace glyphora::cli
