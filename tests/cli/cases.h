// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "run_program.h"

namespace glyphora::test {

// One run of the program and all that it must write and return.
struct Case {
    const char* what;
    Call run;
    std::string out;
    std::string err;
    int status;
};

inline void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}

// The tables of cases, each instantiated where its behaviour is tested.
class Runs : public testing::TestWithParam<Case> {};

inline Call Args(std::vector<std::string> arguments, std::string input = {}) {
    return Call{std::move(arguments), std::move(input)};
}

inline Call WithLocale(const char* locale, std::vector<std::string> arguments,
                       std::string input = {}) {
    return Call{std::move(arguments), std::move(input), {std::string("LC_ALL=") + locale}};
}

// `arguments` run by the shell script `shell` (see Call::shell).
inline Call InShell(std::string shell, std::vector<std::string> arguments, std::string input = {}) {
    Call call{std::move(arguments), std::move(input)};
    call.shell = std::move(shell);
    return call;
}

}  // namespace glyphora::test
