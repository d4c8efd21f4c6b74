// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace glyphora::test {

// The modes that exclude each other, in the order of the program's table of options, listed
// as its messages list names: "--a, --b and --c", with the language's word for "and".
std::string ExclusiveModes(const std::string& andWord);

}  // namespace glyphora::test
