// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/streams.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "codepage/utf8.h"

namespace glyphora::cli {
namespace {

// Input is read and output converted in slices of this size, which stay in the cache.
constexpr std::size_t kSlice = std::size_t{1} << 16;

}  // namespace

void Output::Write(std::string_view bytes) {
    if (Stopped()) {
        return;
    }
    if (buffer_.size() + bytes.size() <= kBufferSize) {
        buffer_.append(bytes);
        return;
    }
    Flush();
    if (bytes.size() >= kBufferSize) {
        WriteOut(bytes);
    } else {
        buffer_.append(bytes);
    }
}

void Output::Flush() {
    WriteOut(buffer_);
    buffer_.clear();
}

void Output::WriteOut(std::string_view bytes) {
    while (!bytes.empty() && !Stopped()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno == EPIPE) {
            closed_ = true;
        } else if (errno != EINTR) {
            error_ = errno;
        }
    }
}

std::optional<std::size_t> ReadSome(int fd, char* data, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd, data, size);
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (errno != EINTR) {
            return std::nullopt;
        }
    }
}

void WriteText(TextView text, Output& out) {
    std::string bytes;
    while (!text.empty() && !out.Stopped()) {
        std::size_t slice = std::min(text.size(), kSlice);
        // A surrogate pair stays whole.
        if (slice < text.size() && text[slice - 1] >= 0xD800 && text[slice - 1] <= 0xDBFF) {
            ++slice;
        }
        bytes.clear();
        AppendAsUtf8(text.substr(0, slice), bytes);
        out.Write(bytes);
        text.remove_prefix(slice);
    }
}

bool ReadText(int fd, Text& text, const std::function<bool()>& chunkRead,
              std::optional<std::size_t>& invalidAt) {
    std::string bytes(kSlice, '\0');
    std::size_t kept = 0;    // the start of a character that the last chunk cut off
    std::size_t offset = 0;  // of bytes[0] in the input
    for (;;) {
        const std::optional<std::size_t> got =
            ReadSome(fd, bytes.data() + kept, bytes.size() - kept);
        if (!got) {
            return false;
        }
        const std::size_t size = kept + *got;
        const bool atEnd = *got == 0;
        const Utf8Read read = AppendUtf8(std::string_view(bytes.data(), size), atEnd, text);
        const bool more = chunkRead();
        if (read.invalidAt) {
            invalidAt = offset + *read.invalidAt;
            return false;
        }
        if (atEnd || !more) {
            return true;
        }
        kept = size - read.consumed;
        std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(read.consumed),
                  bytes.begin() + static_cast<std::ptrdiff_t>(size), bytes.begin());
        offset += read.consumed;
    }
}

void Say(std::string_view message) {
    std::string line = "glyphora: ";
    line.append(message).push_back('\n');
    Output err(STDERR_FILENO);
    err.Write(line);
}

}  // namespace glyphora::cli
