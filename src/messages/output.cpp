// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messages/output.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace glyphora {

// Gathers small writes in one buffer through Room and sends large ones past it. Both end in
// WriteOut, which loops until the bytes are taken or the output has stopped. AwaitReady blocks
// there while a non-blocking descriptor is full.
bool AwaitReady(int fd, short events) {
    pollfd ready{fd, events, 0};
    for (;;) {
        if (::poll(&ready, 1, -1) >= 0) {
            return true;
        }
        if (errno != EINTR) {
            return false;
        }
    }
}

void Output::Write(std::string_view bytes) {
    if (bytes.size() >= kBufferSize) {
        // The buffered bytes came earlier, so they must go out first.
        Flush();
        WriteOut(bytes);
        return;
    }
    WriteInPlace(bytes.size(), [&](char* at) { return std::copy(bytes.begin(), bytes.end(), at); });
}

void Output::WriteNow(std::string_view bytes) {
    Flush();
    WriteOut(bytes);
}

char* Output::Room(std::size_t most) {
    if (Stopped()) {
        // Nothing more is written: the buffer is only reused.
        used_ = 0;
    }
    if (used_ + most > capacity_) {
        Flush();
    }
    // Replacing the buffer loses nothing: a `most` above capacity_ also met the condition before
    // this one, so used_ is 0 here.
    if (most > capacity_ || !buffer_) {
        const std::size_t size = std::max(most, kBufferSize);
        buffer_ = std::make_unique_for_overwrite<char[]>(size);
        capacity_ = size;
    }
    return buffer_.get() + used_;
}

void Output::Flush() {
    WriteOut(std::string_view(buffer_.get(), used_));
    used_ = 0;
}

void Output::WriteOut(std::string_view bytes) {
    while (!bytes.empty() && !Stopped()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written >= 0) {
            // A write may be partial: if 30 of 100 bytes are taken, the loop goes on with 70.
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno == EPIPE) {
            closed_ = true;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!AwaitReady(fd_, POLLOUT)) {
                error_ = errno;
            }
        } else if (errno != EINTR) {
            // EINTR records nothing, so the same bytes are tried again.
            error_ = errno;
        }
    }
}

}  // namespace glyphora
