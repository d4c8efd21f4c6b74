// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "codepage/text.h"
#include "codepage/utf8.h"

namespace glyphora::cli {

// Buffered writing to a file descriptor, waiting where the descriptor does not take the
// bytes at once. A reader that has gone away (a closed pipe) ends the output quietly: later
// writes do nothing and Closed() says so. Any other failure is kept for the caller to
// report.
class Output {
  public:
    explicit Output(int fd) : fd_(fd) {}
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() { Flush(); }

    void Write(std::string_view bytes);
    // Writes what the buffer holds and then `bytes`, at once: a message needs no buffer, which
    // is made only when the first buffered write comes.
    void WriteNow(std::string_view bytes);
    // Lets `fill` write at most `most` bytes straight into the buffer: it is given where to
    // write and returns the end of what it wrote.
    template <typename Fill>
    void WriteInPlace(std::size_t most, Fill&& fill) {
        char* const at = Room(most);
        used_ = static_cast<std::size_t>(fill(at) - buffer_.get());
        if (used_ >= kBufferSize) {
            Flush();
        }
    }
    // Whole buffers are written as they fill; Flush writes the rest.
    void Flush();

    bool Closed() const { return closed_; }
    // The errno of the first failed write other than a closed pipe; 0 when none failed.
    int Error() const { return error_; }
    // No more output will be taken: the reader is gone or a write failed.
    bool Stopped() const { return closed_ || error_ != 0; }

  private:
    static constexpr std::size_t kBufferSize = std::size_t{1} << 16;

    void WriteOut(std::string_view bytes);
    // Where `most` more bytes can go, after writing out what the buffer holds if they would
    // not fit; the buffer grows to the largest such request.
    char* Room(std::size_t most);

    int fd_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
    bool closed_ = false;
    int error_ = 0;
};

// Writes `text` as UTF-8, a slice at a time, so that no copy of the whole is made.
void WriteText(TextView text, Output& out);

// What a reader of one slice of input took: how far it read the slice's UTF-8, and whether
// to read on.
struct InputRead {
    Utf8Read read;
    bool more;
};

// Reads `fd` a slice at a time and hands `take` each slice's bytes, which it reads as UTF-8
// (see ReadUtf8); the bytes of a character that the slice cut off come again at the start of
// the next. False when the input is not UTF-8 (`invalidAt` then holds the offset of the
// first ill-formed byte) or cannot be read (errno tells why).
bool ReadInput(int fd, const std::function<InputRead(std::string_view bytes, bool atEnd)>& take,
               std::optional<std::size_t>& invalidAt);

// Reads `fd` as UTF-8 a chunk at a time: appends each chunk's characters to `text` and calls
// `chunkRead`, which may empty `text` and returns whether to read on. False when the input
// is not UTF-8 (`invalidAt` then holds the offset of the first ill-formed byte) or cannot
// be read (errno tells why).
bool ReadText(int fd, Text& text, const std::function<bool()>& chunkRead,
              std::optional<std::size_t>& invalidAt);

// Reads up to `size` bytes into `data`: the count, 0 at the end of the input, nothing on
// a read error (errno tells which). Input that is not ready yet is waited for.
std::optional<std::size_t> ReadSome(int fd, char* data, std::size_t size);

// Writes one line to standard error, "glyphora: " and `message`, and `hint` on a line of its
// own if there is one. Their control characters and invalid UTF-8 are shown escaped, so that
// no text from outside can act on a terminal or pass for a line of its own.
void Say(std::string_view message, std::string_view hint = {});

// Whether there is room for Qt to run: some MiB of address space beyond what the
// program holds. Qt's own code, built without exceptions, takes an allocation that failed for
// one that succeeded and crashes, so none of it should run where memory is about to run out.
bool RoomForTheToolkit();

// Says that memory ran out, in the user's language where there is room to word it, else in
// English from text that needs no memory: a message that allocates would fail again.
void SayOutOfMemory();

// Something said could not be written to standard error (other than to a reader that went
// away), so that the run must not end as a success.
bool SayFailed();

// A standard stream that the program was started without stays closed in effect: its
// number is taken by a descriptor that can be neither read nor written, so that no file
// the program opens later takes its place and receives what was meant for the stream.
void HoldClosedStandardStreams();

}  // namespace glyphora::cli
