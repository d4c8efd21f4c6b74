// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "codepage/text.h"
#include "codepage/utf8.h"
#include "messages/output.h"

namespace glyphora::cli {

// Writes `text` as UTF-8, a slice at a time, so that no copy of the whole is made.
void WriteText(TextView text, Output& out);

// What a reader of one slice of input took: how far it read the slice's UTF-8, and whether
// to read on.
struct InputRead {
    Utf8Read read;
    bool more;
};

// Reads `fd` a slice at a time and hands `take` each slice's bytes, which it reads as UTF-8
// (see ReadUtf8); the bytes of a character that the slice cut off come again at the start of
// the next. False when the input is not UTF-8 (`invalidAt` then holds the offset of the
// first ill-formed byte) or cannot be read (errno tells why).
bool ReadInput(int fd, const std::function<InputRead(std::string_view bytes, bool atEnd)>& take,
               std::optional<std::size_t>& invalidAt);

// Reads `fd` as UTF-8 a chunk at a time: appends each chunk's characters to `text` and calls
// `chunkRead`, which may empty `text` and returns whether to read on. False when the input
// is not UTF-8 (`invalidAt` then holds the offset of the first ill-formed byte) or cannot
// be read (errno tells why).
bool ReadText(int fd, Text& text, const std::function<bool()>& chunkRead,
              std::optional<std::size_t>& invalidAt);

// Reads up to `size` bytes into `data`: the count, 0 at the end of the input, nothing on
// a read error (errno tells which). Input that is not ready yet is waited for.
std::optional<std::size_t> ReadSome(int fd, char* data, std::size_t size);

}  // namespace glyphora::cli
