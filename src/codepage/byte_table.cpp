// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codepage/byte_table.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace glyphora {
namespace {

using Kind = ByteMeaning::Kind;

// One byte through `cd`, from its initial state. A page with combining marks holds a base
// character back until it sees the next one, so the state is flushed before counting.
ByteMeaning ReadByte(iconv_t cd, unsigned byte) {
    char in = static_cast<char>(byte);
    unsigned char out[16] = {};
    char* inPtr = &in;
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    const bool failed =
        iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1);
    const int error = errno;
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    const std::size_t written = sizeof out - outLeft;
    if (failed && error == EILSEQ && written == 0) {
        return {Kind::Undefined, 0};
    }
    if (failed || written != 4) {
        // EINVAL: the byte is incomplete on its own; more output: several characters.
        return {Kind::Partial, 0};
    }
    return {Kind::Character, char32_t{out[0]} | char32_t{out[1]} << 8 | char32_t{out[2]} << 16 |
                                 char32_t{out[3]} << 24};
}

// Room that loading one of the C library's conversion modules takes, with a wide margin: the
// modules are a few pages each.
constexpr std::size_t kModuleRoom = std::size_t{1} << 20;

// The C library's iconv_open says EINVAL for a name that it does not know, and also for a
// page whose module it could not load for want of descriptors or of memory: when no
// descriptor can be had, or not even a module's room of address space, that is the reason.
int OpenFailure(int error) {
    if (error != EINVAL) {
        return error;
    }
    const int probe = ::open("/", O_PATH | O_CLOEXEC);
    if (probe < 0) {
        return errno;
    }
    ::close(probe);
    void* room = ::mmap(nullptr, kModuleRoom, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room == MAP_FAILED) {
        return errno;
    }
    ::munmap(room, kModuleRoom);
    return EINVAL;
}

}  // namespace

std::optional<ByteTable> ReadByteTable(std::string_view name, int* openError) {
    const std::string iconvName(name);
    iconv_t cd = iconv_open("UTF-32LE", iconvName.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        if (openError != nullptr) {
            *openError = OpenFailure(errno);
        }
        return std::nullopt;
    }
    ByteTable table;
    for (unsigned byte = 0; byte < table.size(); ++byte) {
        table[byte] = ReadByte(cd, byte);
    }
    iconv_close(cd);
    return table;
}

}  // namespace glyphora
