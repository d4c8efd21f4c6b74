// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>
#include <unistd.h>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "cli/commands.h"
#include "cli/outcome.h"
#include "cli/streams.h"
#include "codepage/utf8.h"
#include "convert/decode_codes.h"
#include "messages/catalogues.h"
#include "messages/say.h"

namespace glyphora::cli {
namespace {

// A line break that ends a piece may be the text's last, which is held back until the next
// piece shows whether more follows.
std::size_t TrailingLineBreak(std::string_view bytes) {
    return bytes.ends_with("\r\n") ? 2 : bytes.ends_with('\n') || bytes.ends_with('\r') ? 1 : 0;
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
            std::copy(bytes.begin(), bytes.end(), table_[code].begin());
            table_[code][kRoom - 1] = static_cast<char>(bytes.size());
            undefined_[code] = !page.Defined(static_cast<Code>(code));
            anyUndefined_ = anyUndefined_ || undefined_[code];
        }
    }

    // Writes the characters of `codes` and adds to `withoutCharacter` how many have none.
    void Write(std::string_view codes, Output& out, std::size_t& withoutCharacter) const {
        // Most pages define every code, and their codes are not looked at twice.
        if (anyUndefined_) {
            withoutCharacter +=
                static_cast<std::size_t>(std::count_if(codes.begin(), codes.end(), [&](char code) {
                    return undefined_[static_cast<unsigned char>(code)];
                }));
        }
        out.WriteInPlace(codes.size() * kRoom, [&](char* at) {
            for (const char code : codes) {
                const Utf8& utf8 = table_[static_cast<unsigned char>(code)];
                std::copy(utf8.begin(), utf8.end(), at);
                at += utf8[kRoom - 1];
            }
            return at;
        });
    }

  private:
    // A character of the page is one UTF-16 unit, at most three bytes of UTF-8; the room
    // copied for each is a fixed length, whose last byte holds the length, which the next
    // character overwrites.
    static constexpr std::size_t kRoom = 4;
    using Utf8 = std::array<char, kRoom>;
    std::array<Utf8, 256> table_{};
    std::array<bool, 256> undefined_{};
    bool anyUndefined_ = false;
};

// The codes of the two readings of a text that began as a Chr list, from where the readings
// differ, kept in two unnamed files once they grow past a few slices, so that memory stays
// flat whatever the text; its end says which reading is the result.
class HeldReadings {
  public:
    HeldReadings() = default;
    HeldReadings(const HeldReadings&) = delete;
    HeldReadings& operator=(const HeldReadings&) = delete;
    ~HeldReadings() {
        for (const int file : files_) {
            if (file >= 0) {
                ::close(file);
            }
        }
    }

    // Moves what `decoder` holds back to the files once it is much; false on a failure
    // (errno tells which).
    bool Keep(CodesDecoder& decoder) {
        if (decoder.HeldBack() < kHoldAt) {
            return true;
        }
        std::array<std::string, 2> codes;
        decoder.TakeHeldBack(codes[0], codes[1]);
        for (std::size_t i = 0; i < files_.size(); ++i) {
            if (files_[i] < 0 && (files_[i] = OpenUnnamed()) < 0) {
                return false;
            }
            if (!WriteAll(files_[i], codes[i])) {
                return false;
            }
        }
        return true;
    }

    // Writes the codes kept of the reading that the text's end chose; false on a failure.
    bool WriteChosen(bool chrList, const CodesAsUtf8& utf8, Output& out,
                     std::size_t& withoutCharacter) const {
        const int file = files_[chrList ? 0 : 1];
        if (file < 0) {
            return true;
        }
        std::string codes(std::size_t{1} << 16, '\0');
        for (off_t at = 0;;) {
            const ssize_t got = ::pread(file, codes.data(), codes.size(), at);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                return got == 0;
            }
            utf8.Write(std::string_view(codes.data(), static_cast<std::size_t>(got)), out,
                       withoutCharacter);
            at += got;
        }
    }

  private:
    static constexpr std::size_t kHoldAt = std::size_t{1} << 20;

    // In $TMPDIR, else /tmp, with no name, so that it goes with the program.
    static int OpenUnnamed() {
        const char* folder = std::getenv("TMPDIR");
        const int file = ::open(folder != nullptr && *folder != '\0' ? folder : "/tmp",
                                O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        return file;
    }

    static bool WriteAll(int file, std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = ::write(file, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

    std::array<int, 2> files_ = {-1, -1};
};

// Writes decoded characters and counts those of codes without a character, which are the
// only ones that decode to CodePage::kNoCharacter.
void WriteSymbols(TextView symbols, Output& out, Outcome& outcome) {
    outcome.WithoutCharacter() += static_cast<std::size_t>(
        std::count(symbols.begin(), symbols.end(), CodePage::kNoCharacter));
    WriteText(symbols, out);
}

// Ends the text that `decoder` was fed: writes the rest of its characters and `after`, then
// says what a single number was corrected to.
void EndText(CodesDecoder& decoder, LoneNumber& lone, std::string_view after, Output& out,
             Outcome& outcome) {
    WriteSymbols(decoder.TakeSymbols(), out, outcome);
    // What the decoder holds is the whole of a text that may be a single number, the one
    // form that is corrected.
    const Text held(decoder.Held());
    const DecodeResult result = decoder.Finish();
    WriteSymbols(result.symbols, out, outcome);
    out.Write(after);
    // The note follows the output it is about.
    out.Flush();
    if (out.Closed()) {
        // Nobody reads the output that it is about, which may have ended before the text.
        lone.Finish();
        return;
    }
    SayCorrected(held, result.corrected, lone);
}

// Decodes standard input as it comes: a list, the form that long input takes, is never held
// whole, nor are blanks; see CodesDecoder. The input is only checked to be UTF-8 here, and
// the decoder reads its bytes.
void DecodeInput(const CodePage& page, char16_t decimalSeparator, Outcome& outcome, Output& out) {
    CodesDecoder decoder(page, decimalSeparator);
    LoneNumber lone;
    const CodesAsUtf8 utf8(page);
    HeldReadings readings;
    bool holding = true;
    std::string codes;
    // The line break that ended the last slice, which comes again at the start of the next.
    Text text;
    std::optional<std::size_t> invalidAt;
    const bool read = ReadInput(
        STDIN_FILENO,
        [&](std::string_view bytes, bool atEnd) {
            InputRead taken{CheckUtf8(bytes, atEnd), false};
            std::string_view piece = bytes.substr(0, taken.read.consumed);
            const std::size_t held = TrailingLineBreak(piece);
            text.assign(piece.end() - held, piece.end());
            piece.remove_suffix(held);
            taken.read.consumed -= held;
            decoder.Feed(piece);
            lone.Feed(piece);
            decoder.TakeCodes(codes);
            utf8.Write(codes, out, outcome.WithoutCharacter());
            holding = readings.Keep(decoder);
            taken.more = holding && !out.Stopped();
            return taken;
        },
        invalidAt);
    if (!holding) {
        outcome.HoldFailed();
        return;
    }
    if (!outcome.ReadWhole(read, invalidAt)) {
        return;
    }
    const TextView last = WithoutLastLineBreak(text);
    decoder.Feed(last);
    lone.Feed(last);
    if (!readings.WriteChosen(decoder.EndsAsChrList(), utf8, out, outcome.WithoutCharacter())) {
        outcome.HoldFailed();
        return;
    }
    EndText(decoder, lone, {}, out, outcome);
}

}  // namespace

void SayCorrected(TextView codes, const std::optional<Text>& corrected, LoneNumber& lone) {
    const std::optional<LoneNumber::Note> note = lone.Finish();
    if (corrected || note) {
        std::string asked;
        AppendAsUtf8(corrected ? TrimBlanks(codes) : TextView(note->asked), asked);
        std::string read;
        AppendAsUtf8(corrected ? *corrected : note->readAs, read);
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
    LoneNumber lone;
    for (const Text& text : codes) {
        decoder.Feed(text);
        lone.Feed(text);
        EndText(decoder, lone, "\n", out, outcome);
    }
    if (codes.empty()) {
        DecodeInput(page, decimalSeparator, outcome, out);
    }
    return outcome.Finish(out);
}

}  // namespace glyphora::cli
