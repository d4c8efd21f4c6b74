// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codepage/byte_table.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>

namespace glyphora {
namespace {

using Kind = ByteMeaning::Kind;

// Each character as the four bytes of UCS-4LE, which glibc converts to itself
// (glibc: UTF-32LE would load a converter of its own, into every process that opens a page).
constexpr const char* kUnits = "UCS-4LE";
constexpr std::size_t kUnit = 4;
// The first byte that is read in runs: the blank, after the C0 controls.
constexpr unsigned kFirstInRuns = 0x20;

char32_t UnitAt(const unsigned char* out) {
    return char32_t{out[0]} | char32_t{out[1]} << 8 | char32_t{out[2]} << 16 |
           char32_t{out[3]} << 24;
}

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
    if (failed || written != kUnit) {
        // EINVAL: the byte is incomplete on its own; more output: several characters.
        return {Kind::Partial, 0};
    }
    return {Kind::Character, UnitAt(out)};
}

// Reads the bytes from `first` on in one conversion, as far as it goes, into `table`, and
// returns the first byte not read. The converter must hold nothing back at the end and have
// written one character per byte: only then is each character the one of its byte.
// Otherwise nothing is taken and nothing is returned: the page keeps a state from byte to
// byte (combining marks, shifts), and its bytes are read one at a time.
std::optional<unsigned> ReadRun(iconv_t cd, unsigned first, ByteTable& table) {
    std::array<char, 256> in{};
    for (unsigned byte = 0; byte < in.size(); ++byte) {
        in[byte] = static_cast<char>(byte);
    }
    // Room for more than one character a byte, so that a byte that gives several does not
    // stop the conversion before the count can tell.
    std::array<unsigned char, 256 * 4 * kUnit> out{};
    char* inPtr = in.data() + first;
    char* outPtr = reinterpret_cast<char*>(out.data());
    std::size_t inLeft = in.size() - first;
    std::size_t outLeft = out.size();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    const auto read = static_cast<std::size_t>(inPtr - (in.data() + first));
    const std::size_t written = out.size() - outLeft;
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    if (out.size() - outLeft != written || written != read * kUnit) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < read; ++i) {
        table[first + i] = {Kind::Character, UnitAt(out.data() + i * kUnit)};
    }
    return first + static_cast<unsigned>(read);
}

// Room that loading one of glibc's conversion modules takes, with a wide margin: the
// modules are a few pages each.
constexpr std::size_t kModuleRoom = std::size_t{1} << 20;

// glibc's iconv_open says EINVAL for a name that it does not know, and also for a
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
    iconv_t cd = iconv_open(kUnits, iconvName.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        if (openError != nullptr) {
            *openError = OpenFailure(errno);
        }
        return std::nullopt;
    }
    // The C0 controls are read one at a time: the pages that keep a state from byte to byte
    // take escapes and shifts from them (ESC, SO, SI), and one of them followed by the next
    // byte may read as neither's meaning alone. From the blank on, a whole run of bytes goes
    // in one call, as most are characters of their own; a byte that stops the run
    // (undefined, or the start of a longer sequence) is read on its own, and the next run
    // starts after it. From a run that cannot be taken, every byte is read on its own.
    ByteTable table;
    unsigned byte = 0;
    for (; byte < kFirstInRuns; ++byte) {
        table[byte] = ReadByte(cd, byte);
    }
    while (byte < table.size()) {
        const std::optional<unsigned> stop = ReadRun(cd, byte, table);
        if (!stop) {
            for (; byte < table.size(); ++byte) {
                table[byte] = ReadByte(cd, byte);
            }
            break;
        }
        if (*stop < table.size()) {
            table[*stop] = ReadByte(cd, *stop);
        }
        byte = *stop + 1;
    }
    iconv_close(cd);
    return table;
}

}  // namespace glyphora
