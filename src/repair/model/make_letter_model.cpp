// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// make_letter_model OUTPUT.cpp (LANGUAGE SCRIPT DIC AFF)...
// Writes the letter model of the languages whose hunspell word lists are named, each with
// its ISO 639-1 code and its script's name, as C++ source.

#include <clocale>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "repair/model/word_lists.h"

namespace {

// Turns the word lists named on the command line into one C++ source that holds the letter model.
// Each group of four arguments is read, decoded and split into words by itself; BuildTables then
// takes all the languages together, since those of one script share an alphabet. The locale is set
// before that, because the case and letter tests follow it. A step that fails prints one message
// and ends the program with status 1.
std::optional<std::string> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // An empty file sets the failure on `bytes`, not on `in`, so it is read as an empty string.
    if (!in) {
        return std::nullopt;
    }
    return bytes.str();
}

int Fail(const std::string& message) {
    std::cerr << "make_letter_model: " << message << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace glyphora::repair;
    // One language makes 2 + 4 = 6 arguments and two make 10; 8 leaves a remainder of 2 and is
    // refused.
    if (argc < 6 || (argc - 2) % 4 != 0) {
        return Fail("usage: make_letter_model OUTPUT (LANGUAGE SCRIPT DIC AFF)...");
    }
    // The word lists' case and letters as Unicode has them.
    if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) {
        return Fail("the C library has no C.UTF-8 locale");
    }
    std::vector<model::LanguageWords> languages;
    std::string sources;
    for (int i = 2; i < argc; i += 4) {
        const std::string script = argv[i + 1];
        std::size_t index = 0;
        while (index < kScripts.size() && kScripts[index].name != script) {
            ++index;
        }
        if (index == kScripts.size()) {
            return Fail("unknown script " + script);
        }
        const std::optional<std::string> dic = ReadFile(argv[i + 2]);
        const std::optional<std::string> aff = ReadFile(argv[i + 3]);
        if (!dic || !aff) {
            return Fail(std::string("cannot read ") + argv[i + (dic ? 3 : 2)]);
        }
        const std::string encoding = model::DictionaryEncoding(*aff);
        const std::optional<std::u32string> text = model::DecodeList(*dic, encoding);
        if (!text) {
            return Fail(std::string(argv[i + 2]) + " is not in " + encoding);
        }
        std::vector<bool> capitalized;
        std::vector<std::u32string> words = model::DictionaryWords(*text, &capitalized);
        languages.push_back(
            {argv[i], static_cast<std::uint8_t>(index), std::move(words), std::move(capitalized)});
        if (languages.back().words.empty()) {
            return Fail(std::string(argv[i + 2]) + " holds no words");
        }
        const std::string path = argv[i + 2];
        // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
        sources += (sources.empty() ? "" : ", ") + path.substr(path.rfind('/') + 1);
    }
    std::ofstream out(argv[1]);
    model::WriteSource(model::BuildTables(languages), sources, out);
    // Closing flushes the buffer, so a write that fails only then still shows in the stream's
    // state.
    out.close();
    if (!out) {
        return Fail(std::string("cannot write ") + argv[1]);
    }
    return 0;
}
