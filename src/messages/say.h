// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace glyphora {

class Output;

// Writes one line to standard error, "glyphora: " and `message` (UTF-8), and `hint` on a
// line of its own if there is one, both Escaped (escaped.h), so that no text from outside
// can act on a terminal or pass for a line of its own.
void Say(std::string_view message, std::string_view hint = {});

// Something said could not be written to standard error (other than to a reader that went
// away), so that the run must not end as a success.
bool SayFailed();

// Flushes `out`; says why it could not be written and gives false when a write failed. A
// reader that went away is no failure: it chose to read no more.
bool FinishWriting(Output& out);

// Whether there is room for Qt to run: some MiB of address space beyond what the
// program holds. Qt's own code, built without exceptions, takes an allocation that failed for
// one that succeeded and crashes, so none of it should run where memory is about to run out.
bool RoomForTheToolkit();

// Says that memory ran out, in the user's language where there is room to word it, else in
// English from text that needs no memory: a message that allocates would fail again.
void SayOutOfMemory();

// Says that the C library that built the program converted no single-byte code page at all,
// not even the fallback (OpenLocaleCodePage).
void SayNoSingleBytePage();

}  // namespace glyphora
