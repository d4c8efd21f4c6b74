// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "chartable/char_table.h"
#include "codepage/code_page.h"
#include "codepage/text.h"

namespace glyphora {

// Loads a page the tests cannot do without.
inline CodePage Page(std::string_view name) {
    auto page = CodePage::Load(name);
    if (!page) {
        throw std::runtime_error("code page not available: " + std::string(name));
    }
    return *page;
}

// The words that a front end gives the rows of codes without a character: the tests' own,
// so that such a row is told apart from the others.
inline const NoCharacterTexts kNoCharacter{u"(none)", u"No character here", u"Undefined here."};

// The table of `page`, with those words.
inline CharTable TableOf(const CodePage& page) {
    return BuildCharTable(page, kNoCharacter);
}

// What the shell `command` writes to standard output; nothing when it fails.
inline std::optional<std::string> CommandOutput(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return std::nullopt;
    }
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        output.append(buffer, n);
    }
    if (pclose(pipe) != 0) {
        return std::nullopt;
    }
    return output;
}

// Every name that `iconv -l` gives, without its "//".
inline std::vector<std::string> IconvNames() {
    std::string all = CommandOutput("iconv -l").value_or("");
    std::replace(all.begin(), all.end(), ',', ' ');
    std::istringstream list(all);
    std::vector<std::string> names;
    for (std::string name; list >> name;) {
        names.push_back(name.substr(0, name.find("//")));
    }
    return names;
}

// UTF-8 for readable failure messages.
inline std::string Utf8(TextView text) {
    std::string out;
    ForEachChar(text, [&](char32_t c, TextView) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    });
    return out;
}

}  // namespace glyphora
