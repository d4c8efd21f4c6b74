// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exclusive_modes.h"

#include <variant>
#include <vector>

#include "app/options.h"

namespace glyphora::test {

// Keeps the modes of the option table whose alone flag is off, in table order, and joins their
// long names into one phrase; no such mode gives an empty string.
std::string ExclusiveModes(const std::string& andWord) {
    std::vector<std::string> names;
    for (const Option& option : Options()) {
        const Mode* mode = std::get_if<Mode>(&option.role);
        if (mode != nullptr && !mode->alone) {
            names.push_back(std::string("--") + option.longName);
        }
    }
    std::string listed;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            // Of three names, the second follows a comma, the third andWord.
            listed += i + 1 == names.size() ? " " + andWord + " " : ", ";
        }
        listed += names[i];
    }
    return listed;
}

}  // namespace glyphora::test
