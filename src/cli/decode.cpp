// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <unistd.h>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "cli/commands.h"
#include "cli/outcome.h"
#include "cli/streams.h"
#include "codepage/utf8.h"
#include "convert/decode_codes.h"
#include "translations/translations.h"

namespace glyphora::cli {
namespace {

// A line break that ends a piece may be the text's last, which is held back until the next
// piece shows whether more follows.
std::size_t TrailingLineBreak(TextView text) {
    return text.ends_with(u"\r\n") ? 2 : text.ends_with(u'\n') || text.ends_with(u'\r') ? 1 : 0;
}

// The UTF-8 of every code's character in a page, so that each decoded code is written with
// one short copy.
class CodesAsUtf8 {
  public:
    explicit CodesAsUtf8(const CodePage& page) {
        for (unsigned code = 0; code < table_.size(); ++code) {
            std::string bytes;
            const char16_t ch = page.Chr(static_cast<Code>(code));
            AppendAsUtf8(TextView(&ch, 1), bytes);
            std::copy(bytes.begin(), bytes.end(), table_[code].units.begin());
            table_[code].size = static_cast<std::uint8_t>(bytes.size());
        }
    }

    void Write(std::string_view codes, Output& out) const {
        out.WriteInPlace(codes.size() * kRoom, [&](char* at) {
            for (const char code : codes) {
                const Utf8& utf8 = table_[static_cast<unsigned char>(code)];
                std::copy(utf8.units.begin(), utf8.units.end(), at);
                at += utf8.size;
            }
            return at;
        });
    }

  private:
    // A character of the page is one UTF-16 unit, at most three bytes of UTF-8; the room
    // copied for each is a fixed length.
    static constexpr std::size_t kRoom = 4;
    struct Utf8 {
        std::array<char, kRoom> units{};
        std::uint8_t size = 0;
    };
    std::array<Utf8, 256> table_;
};

// Ends the text that `decoder` was fed: writes the rest of its characters and `after`, then
// says what a single number was corrected to.
void EndText(CodesDecoder& decoder, std::string_view after, Output& out) {
    WriteText(decoder.TakeSymbols(), out);
    // What the decoder holds is the whole of a text that may be a single number, the one
    // form that is corrected.
    const Text held(decoder.Held());
    const DecodeResult result = decoder.Finish();
    WriteText(result.symbols, out);
    out.Write(after);
    // The note follows the output it is about.
    out.Flush();
    SayCorrected(held, result.corrected);
}

// Decodes standard input as it comes: a list, the form that long input takes, is never held
// whole, nor are blanks; see CodesDecoder.
void DecodeInput(const CodePage& page, char16_t decimalSeparator, Outcome& outcome, Output& out) {
    CodesDecoder decoder(page, decimalSeparator);
    const CodesAsUtf8 utf8(page);
    std::string codes;
    Text text;
    std::optional<std::size_t> invalidAt;
    const bool read = ReadText(
        STDIN_FILENO, text,
        [&] {
            const std::size_t held = TrailingLineBreak(text);
            decoder.Feed(TextView(text).substr(0, text.size() - held));
            text.erase(0, text.size() - held);
            decoder.TakeCodes(codes);
            utf8.Write(codes, out);
            return !out.Stopped();
        },
        invalidAt);
    if (invalidAt) {
        outcome.InvalidUtf8(*invalidAt);
        return;
    }
    if (!read) {
        outcome.ReadFailed();
        return;
    }
    decoder.Feed(WithoutLastLineBreak(text));
    EndText(decoder, {}, out);
}

}  // namespace

void SayCorrected(TextView codes, const std::optional<Text>& corrected) {
    if (corrected) {
        std::string asked;
        AppendAsUtf8(TrimBlanks(codes), asked);
        std::string read;
        AppendAsUtf8(*corrected, read);
        Say(Translate("Messages", "%1 is out of range, read as %2")
                .arg(QString::fromStdString(asked), QString::fromStdString(read))
                .toStdString());
    }
}

TextView WithoutLastLineBreak(TextView text) {
    if (text.ends_with(u'\n')) {
        text.remove_suffix(text.ends_with(u"\r\n") ? 2 : 1);
    }
    return text;
}

int Decode(std::span<const Text> codes, const CodePage& page, char16_t decimalSeparator) {
    Outcome outcome(&page);
    Output out(STDOUT_FILENO);
    CodesDecoder decoder(page, decimalSeparator);
    for (const Text& text : codes) {
        decoder.Feed(text);
        EndText(decoder, "\n", out);
    }
    if (codes.empty()) {
        DecodeInput(page, decimalSeparator, outcome, out);
    }
    return outcome.Finish(out);
}

}  // namespace glyphora::cli
