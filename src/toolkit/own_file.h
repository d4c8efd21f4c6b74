// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <system_error>

namespace glyphora {

// Where Linux tells a process its own executable.
inline constexpr const char* kOwnFile = "/proc/self/exe";

// The program's own file, from which it finds its plugins and starts its window again: from
// the kernel, never from argv[0] or PATH, which whoever starts the program chooses. Empty,
// with `error` set, when kOwnFile cannot be read (no /proc).
std::filesystem::path OwnFile(std::error_code& error);

}  // namespace glyphora
