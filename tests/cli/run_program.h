// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace glyphora::test {

struct Ran {
    std::string out;
    std::string err;
    int status = -1;  // the exit status; 128 + the signal for a program that a signal ended
};

struct Call {
    std::vector<std::string> arguments;  // after the program's name
    std::string input;                   // standard input
    std::vector<std::string> environment = {"LC_ALL=C.UTF-8"};
    // Standard output goes to a pipe whose reading end is closed at once.
    bool closeOutput = false;
    // A shell script that starts the program as `exec "$0" "$@"`, with what it changes
    // around it: `ulimit -v 100000; exec "$0" "$@" >&-`. Empty: the program is started itself.
    std::string shell = {};
    // The program to start; empty for glyphora.
    std::string program = {};
    // Standard input and output are pipes that do not block.
    bool nonBlocking = false;
};

// `exec "$0" "$@"` followed by `redirections`, for Call::shell.
std::string ExecWith(std::string_view redirections);

// Runs the real program on `run` and collects what it writes.
Ran RunProgram(const Call& run);

// Runs the program with standard input made by `produce`, called for more until it gives
// nothing, and hands standard output to `consume` as it comes instead of collecting it.
int RunStreaming(const Call& run, const std::function<std::string_view()>& produce,
                 const std::function<void(std::string_view)>& consume, std::string& err);

}  // namespace glyphora::test
