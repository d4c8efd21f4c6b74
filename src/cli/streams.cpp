// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/streams.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace glyphora::cli {
namespace {

constexpr std::size_t kFirstRead = std::size_t{1} << 16;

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

std::optional<std::string> ReadAll(int fd) {
    // A file says how large it is, so that its bytes need not be copied as the buffer grows;
    // the byte beyond lets the end be seen without growing.
    struct stat status {};
    const bool sized = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    std::string all(sized ? static_cast<std::size_t>(status.st_size) + 1 : kFirstRead, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == all.size()) {
            all.resize(all.size() * 2);
        }
        const std::optional<std::size_t> got =
            ReadSome(fd, all.data() + filled, all.size() - filled);
        if (!got) {
            return std::nullopt;
        }
        if (*got == 0) {
            all.resize(filled);
            return all;
        }
        filled += *got;
    }
}

void Say(std::string_view message) {
    std::string line = "glyphora: ";
    line.append(message).push_back('\n');
    Output err(STDERR_FILENO);
    err.Write(line);
}

}  // namespace glyphora::cli
