// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messages/say.h"

#include <sys/mman.h>
#include <unistd.h>
#include <QString>

#include <cstring>
#include <new>
#include <string>

#include "messages/catalogues.h"
#include "messages/escaped.h"
#include "messages/output.h"

namespace glyphora {
namespace {

// Puts the program's own messages on standard error and remembers in one flag whether writing any
// of them failed. Say escapes and prefixes a message, SayLine writes it and updates the flag, and
// RunAsProgram reads the flag through SayFailed once the work is over. The flag is never cleared,
// so an early failure outlasts later messages that succeed. SayOutOfMemory passes by translation
// and escaping where memory is short.
bool sayFailed = false;

void SayLine(std::string_view line) {
    Output err(STDERR_FILENO);
    err.WriteNow(line);
    sayFailed = sayFailed || err.Error() != 0;
}

}  // namespace

void Say(std::string_view message, std::string_view hint) {
    std::string line = "glyphora: " + Escaped(message);
    line.push_back('\n');
    if (!hint.empty()) {
        line += Escaped(hint);
        line.push_back('\n');
    }
    SayLine(line);
}

bool SayFailed() {
    return sayFailed;
}

bool FinishWriting(Output& out) {
    out.Flush();
    if (out.Error() == 0) {
        return true;
    }
    Say(Translate("Messages", "cannot write the output: %1")
            .arg(QString::fromLocal8Bit(std::strerror(out.Error())))
            .toStdString());
    return false;
}

bool RoomForTheToolkit() {
    // Measured: starting Qt and parsing the options takes about 1 MiB; a mode's own
    // data comes in the standard library's containers, which throw when memory runs out.
    constexpr std::size_t kRoom = std::size_t{8} << 20;
    // A mapping without access rights takes address space but no memory, so the probe is cheap and
    // still fails under a limit on the process's address space.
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
        // The probe gives its room back and reserves nothing, so wording the message can still run
        // out.
        SayLine(kOutOfMemory);
    }
}

void SayNoSingleBytePage() {
    Say(Translate("CodePages", "the C library converts no single-byte code page").toStdString());
}

}  // namespace glyphora
