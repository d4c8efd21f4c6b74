// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/streams.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "codepage/utf8.h"

namespace glyphora::cli {
namespace {

// Input is read and output converted in slices of this size, which stay in the cache.
constexpr std::size_t kSlice = std::size_t{1} << 16;

}  // namespace

std::optional<std::size_t> ReadSome(int fd, char* data, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd, data, size);
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        // On a non-blocking descriptor an empty read is waited out here rather than retried in a
        // busy loop. If the wait fails, the test below judges whatever errno then holds.
        if ((errno == EAGAIN || errno == EWOULDBLOCK) && AwaitReady(fd, POLLIN)) {
            continue;
        }
        // A signal that arrives before any byte was read is no error, so the loop reads again.
        if (errno != EINTR) {
            return std::nullopt;
        }
    }
}

void WriteText(TextView text, Output& out) {
    std::string bytes;
    while (!text.empty() && !out.Stopped()) {
        // With 70000 units left and the first half of a pair at index 65535, the slice grows to
        // 65537 units. Cut at 65536, the halves would go to separate conversions. The size test
        // comes first, so the slice never grows past the text.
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

// `take` must consume something of a full buffer: otherwise no room is left, the next read asks
// for 0 bytes, and its 0 passes for the end of the input.
bool ReadInput(int fd, const std::function<InputRead(std::string_view bytes, bool atEnd)>& take,
               std::optional<std::size_t>& invalidAt) {
    std::string bytes(kSlice, '\0');
    std::size_t kept = 0;    // the start of a character that the last slice cut off
    std::size_t offset = 0;  // of bytes[0] in the input
    for (;;) {
        const std::optional<std::size_t> got =
            ReadSome(fd, bytes.data() + kept, bytes.size() - kept);
        if (!got) {
            return false;
        }
        const std::size_t size = kept + *got;
        // The end shows only as a read of 0 bytes, so `take` gets a last call with just the kept
        // bytes, or with none.
        const bool atEnd = *got == 0;
        const InputRead taken = take(std::string_view(bytes.data(), size), atEnd);
        if (taken.read.invalidAt) {
            // If the first slice consumed 65535 of its 65536 bytes, a fault at index 0 of the next
            // is reported at 65535.
            invalidAt = offset + *taken.read.invalidAt;
            return false;
        }
        if (atEnd || !taken.more) {
            return true;
        }
        kept = size - taken.read.consumed;
        std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(taken.read.consumed),
                  bytes.begin() + static_cast<std::ptrdiff_t>(size), bytes.begin());
        offset += taken.read.consumed;
    }
}

bool ReadText(int fd, Text& text, const std::function<bool()>& chunkRead,
              std::optional<std::size_t>& invalidAt) {
    return ReadInput(
        fd,
        [&](std::string_view bytes, bool atEnd) {
            const Utf8Read read = AppendUtf8(bytes, atEnd, text);
            // Called even when the slice held an ill-formed byte; ReadInput then fails without
            // regard to the answer.
            return InputRead{read, chunkRead()};
        },
        invalidAt);
}

}  // namespace glyphora::cli
