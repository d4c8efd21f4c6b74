// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/streams.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <new>

#include "codepage/utf8.h"
#include "translations/translations.h"

namespace glyphora::cli {
namespace {

// Input is read and output converted in slices of this size, which stay in the cache.
constexpr std::size_t kSlice = std::size_t{1} << 16;

bool sayFailed = false;

// Waits until `fd` is ready for `events`; false when the wait itself failed.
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

// A control character: C0, DEL, C1, or one of Unicode's bidirectional controls (the marks,
// embeddings, overrides and isolates), which reorder the line that a terminal shows them in.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void AppendEscape(std::string& shown, unsigned char byte) {
    if (byte == '\t') {
        shown += "\\t";
        return;
    }
    if (byte == '\n') {
        shown += "\\n";
        return;
    }
    char octal[8];
    std::snprintf(octal, sizeof octal, "\\%03o", byte);
    shown += octal;
}

// `bytes` with its control characters, the bytes of invalid UTF-8 and the backslash written
// as C escapes (\n, \033, \342\200\256, \377, \\), as file names are quoted in
// messages; every other character as it is.
std::string Escaped(std::string_view bytes) {
    std::string shown;
    for (;;) {
        Text chars;
        const Utf8Read read = AppendUtf8(bytes, true, chars);
        ForEachChar(chars, [&](char32_t c, TextView units) {
            const std::size_t start = shown.size();
            AppendAsUtf8(units, shown);
            if (c == u'\\') {
                shown += '\\';
            } else if (IsControl(c)) {
                const std::string raw = shown.substr(start);
                shown.resize(start);
                for (const char byte : raw) {
                    AppendEscape(shown, static_cast<unsigned char>(byte));
                }
            }
        });
        if (!read.invalidAt) {
            return shown;
        }
        AppendEscape(shown, static_cast<unsigned char>(bytes[*read.invalidAt]));
        bytes.remove_prefix(*read.invalidAt + 1);
    }
}

void SayLine(std::string_view line) {
    Output err(STDERR_FILENO);
    err.WriteNow(line);
    sayFailed = sayFailed || err.Error() != 0;
}

}  // namespace

void Output::Write(std::string_view bytes) {
    if (bytes.size() >= kBufferSize) {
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
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno == EPIPE) {
            closed_ = true;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!AwaitReady(fd_, POLLOUT)) {
                error_ = errno;
            }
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
        if ((errno == EAGAIN || errno == EWOULDBLOCK) && AwaitReady(fd, POLLIN)) {
            continue;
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
        const bool atEnd = *got == 0;
        const InputRead taken = take(std::string_view(bytes.data(), size), atEnd);
        if (taken.read.invalidAt) {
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
            return InputRead{read, chunkRead()};
        },
        invalidAt);
}

void Say(std::string_view message, std::string_view hint) {
    std::string line = "glyphora: " + Escaped(message);
    line.push_back('\n');
    if (!hint.empty()) {
        line += Escaped(hint);
        line.push_back('\n');
    }
    SayLine(line);
}

bool RoomForTheToolkit() {
    // Measured: starting Qt and parsing the options takes about 1 MiB; a mode's own
    // data comes in the standard library's containers, which throw when memory runs out.
    constexpr std::size_t kRoom = std::size_t{8} << 20;
    void* room = ::mmap(nullptr, kRoom, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room == MAP_FAILED) {
        return false;
    }
    ::munmap(room, kRoom);
    return true;
}

void SayOutOfMemory() {
    constexpr std::string_view kOutOfMemory = "glyphora: out of memory\n";
    if (!RoomForTheToolkit()) {
        SayLine(kOutOfMemory);
        return;
    }
    try {
        Say(Translate("Messages", "out of memory").toStdString());
    } catch (const std::bad_alloc&) {
        SayLine(kOutOfMemory);
    }
}

bool SayFailed() {
    return sayFailed;
}

void HoldClosedStandardStreams() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // A path descriptor refuses reading and writing with EBADF, as a closed one does;
        // being the lowest free number, it takes the stream's.
        const int held = ::open("/", O_PATH | O_CLOEXEC);
        if (held >= 0 && held != fd) {
            ::dup3(held, fd, O_CLOEXEC);
            ::close(held);
        }
    }
}

}  // namespace glyphora::cli
