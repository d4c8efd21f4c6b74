// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace glyphora {

// The whole program: parses the command line, then opens the window or runs the mode it
// asks for. Returns the exit status.
int RunProgram(int argc, char* argv[]);

}  // namespace glyphora
