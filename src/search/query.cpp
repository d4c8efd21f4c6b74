// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "search/query.h"

#include <algorithm>
#include <array>

#include "codepage/ascii.h"

namespace glyphora::search {
namespace {

using Kind = Query::Kind;

// What GNOME Shell splits its search text at (JavaScript's white space).
bool IsWhiteSpace(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

// Whether `text` begins with `lower`, an ASCII text in small letters, in any case.
bool StartsWithAnyCase(TextView text, std::u16string_view lower) {
    return text.size() >= lower.size() &&
           std::equal(lower.begin(), lower.end(), text.begin(),
                      [](char16_t l, char16_t t) { return AsciiLower(t) == l; });
}

struct Keyword {
    std::u16string_view word;
    Kind kind;
};
constexpr std::array kKeywords = {Keyword{u"asc", Kind::Codes}, Keyword{u"code", Kind::Codes},
                                  Keyword{u"chr", Kind::Characters},
                                  Keyword{u"repair", Kind::Repair}, Keyword{u"fix", Kind::Repair}};

// «asc TEXT», «Asc(TEXT)» or «Chr(CODES)», without a page before it.
std::optional<Query> ReadForm(TextView s) {
    for (const Keyword& k : kKeywords) {
        if (StartsWithAnyCase(s, k.word) && s.size() > k.word.size() + 1 &&
            s[k.word.size()] == u' ') {
            return Query{k.kind, Text(s.substr(k.word.size() + 1)), {}};
        }
    }
    // The whole Chr list is the code text, as the code box would take it.
    if (StartsWithAnyCase(s, u"chr(") && s.size() > 5 && s.back() == u')') {
        return Query{Kind::Characters, Text(s), {}};
    }
    if (StartsWithAnyCase(s, u"asc(") && s.size() > 5 && s.back() == u')') {
        return Query{Kind::Codes, Text(s.substr(4, s.size() - 5)), {}};
    }
    return std::nullopt;
}

// A code page's name is ASCII; anything else is no name.
std::optional<std::string> PageName(TextView word) {
    std::string name;
    for (const char16_t c : word) {
        if (c >= 0x80) {
            return std::nullopt;
        }
        name.push_back(static_cast<char>(c));
    }
    return name;
}

}  // namespace

Text JoinedWords(TextView search) {
    Text joined;
    joined.reserve(search.size());
    bool blank = false;
    for (const char16_t c : search) {
        if (IsWhiteSpace(c)) {
            blank = !joined.empty();
        } else {
            if (blank) {
                joined.push_back(u' ');
                blank = false;
            }
            joined.push_back(c);
        }
    }
    return joined;
}

std::optional<Query> ReadQuery(TextView search) {
    if (std::optional<Query> query = ReadForm(search)) {
        return query;
    }
    const std::size_t blank = search.find(u' ');
    if (blank != TextView::npos) {
        std::optional<Query> query = ReadForm(search.substr(blank + 1));
        std::optional<std::string> page = PageName(search.substr(0, blank));
        if (query && page && query->kind != Kind::Repair) {
            query->page = std::move(*page);
            return query;
        }
        return std::nullopt;
    }
    std::size_t end = 0;
    if (!search.empty()) {
        const char32_t c = NextChar(search, end);
        // A lone ASCII character is a word, a number or one of KRunner's own signs (its «?»
        // help, its «=» calculator, its «#» special characters), never a code question.
        if (end == search.size() && c >= 0x80) {
            return Query{Kind::Codes, Text(search), {}};
        }
    }
    return std::nullopt;
}

}  // namespace glyphora::search
