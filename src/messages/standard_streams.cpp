// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messages/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace glyphora {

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

}  // namespace glyphora
