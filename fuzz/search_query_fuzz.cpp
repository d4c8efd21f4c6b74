// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The search's reading of any text, as a desktop would send it, and its answer in any
// accepted page.

#include <algorithm>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "search/answer.h"
#include "search/query.h"

namespace {

using namespace glyphora;

bool Ascii(std::string_view name) {
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace glyphora::fuzz;
    using namespace glyphora::search;
    Bytes bytes(data, size);
    const auto [page, separator] = TakeOptions(bytes);
    const Text words = JoinedWords(TextOf(bytes));
    // Words one blank apart, none at either end, and joined again they stay as they are.
    FUZZ_CHECK(!words.starts_with(u' ') && !words.ends_with(u' '));
    FUZZ_CHECK(words.find(u"  ") == Text::npos);
    FUZZ_CHECK(JoinedWords(words) == words);

    const std::optional<Query> query = ReadQuery(words);
    if (!query) {
        return 0;
    }
    FUZZ_CHECK(!query->text.empty());
    FUZZ_CHECK(ReadQuery(words) == query);
    // The page's name is the first word, ASCII; the text comes from the words' end.
    FUZZ_CHECK(Ascii(query->page));
    FUZZ_CHECK(query->page.find(' ') == std::string::npos);
    if (!query->page.empty()) {
        FUZZ_CHECK(words.size() > query->page.size() && words[query->page.size()] == u' ');
        for (std::size_t i = 0; i < query->page.size(); ++i) {
            FUZZ_CHECK(words[i] == static_cast<char16_t>(query->page[i]));
        }
    }
    const TextView rest = TextView(words).substr(0, words.size() - (words.ends_with(u')') ? 1 : 0));
    FUZZ_CHECK(words.ends_with(query->text) || rest.ends_with(query->text));

    // The repair has a target of its own.
    if (query->kind == Query::Kind::Repair) {
        return 0;
    }
    const std::optional<Answer> answer = AnswerQuery(*query, page, separator);
    if (!answer) {
        return 0;
    }
    FUZZ_CHECK(answer->kind == query->kind);
    FUZZ_CHECK(!answer->symbols.empty() && answer->count > 0);
    FUZZ_CHECK(answer->kind != Query::Kind::Codes || answer->symbols == query->text);
    // A code for each character, one unit each, of which it is the code in the page.
    FUZZ_CHECK(answer->symbols.size() == answer->count);
    std::size_t at = 0;
    for (const char16_t symbol : answer->symbols) {
        const std::size_t end = std::min(answer->codes.find(u' ', at), answer->codes.size());
        unsigned code = 0;
        for (std::size_t i = at; i < end; ++i) {
            code = code * 10 + (answer->codes[i] - u'0');
        }
        FUZZ_CHECK(end > at && code <= 255 && page.Chr(static_cast<Code>(code)) == symbol);
        at = end + 1;
    }
    FUZZ_CHECK(at == answer->codes.size() + 1);
    FUZZ_CHECK(answer->description.empty() == (answer->count != 1));
    // What a title shows is the answer's, and holds no control character: a control code
    // alone shows as its mnemonic, a longer text leaves them out and counts them.
    const Shown shown = ShownSymbols(answer->symbols, page);
    FUZZ_CHECK(answer->shown == shown.text && answer->hidden == shown.hidden);
    FUZZ_CHECK(shown.hidden <= answer->count);
    for (const char16_t c : shown.text) {
        FUZZ_CHECK(c >= 0x20 && (c < 0x7F || c > 0x9F));
    }
    return 0;
}
