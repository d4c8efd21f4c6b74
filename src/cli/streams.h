// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "codepage/text.h"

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

    int fd_;
    std::string buffer_;
    bool closed_ = false;
    int error_ = 0;
};

// Writes `text` as UTF-8, a slice at a time, so that no copy of the whole is made.
void WriteText(TextView text, Output& out);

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

// Something said could not be written to standard error (other than to a reader that went
// away), so that the run must not end as a success.
bool SayFailed();

// A standard stream that the program was started without stays closed in effect: its
// number is taken by a descriptor that can be neither read nor written, so that no file
// the program opens later takes its place and receives what was meant for the stream.
void HoldClosedStandardStreams();

}  // namespace glyphora::cli
