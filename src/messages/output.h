// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace glyphora {

// Buffered writing to a file descriptor, waiting where the descriptor does not take the
// bytes at once. A reader that has gone away (a closed pipe) ends the output quietly: later
// writes do nothing and Closed() says so. Any other failure is kept for the caller to
// report (FinishWriting, in say.h).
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

// Waits until `fd` is ready for `events` (poll's); false when the wait itself failed.
bool AwaitReady(int fd, short events);

}  // namespace glyphora
