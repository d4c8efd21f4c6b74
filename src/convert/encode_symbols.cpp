// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "convert/encode_symbols.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "codepage/utf8.h"

namespace glyphora {
namespace {

constexpr std::string_view kPlainSeparator = " ";
constexpr std::string_view kChrSeparator = " & ";

// Each code's term, " 65" or " & Chr(65)": the separator, `before`, the digits, `after`.
// The first term of a text goes without its separator, which is what joining the terms
// with it leaves.
template <bool kPrefix>
struct Form {
    static constexpr std::string_view separator = kPrefix ? kChrSeparator : kPlainSeparator;
    static constexpr std::string_view before = kPrefix ? "Chr(" : "";
    static constexpr std::string_view after = kPrefix ? ")" : "";
    // Room for the longest term, so that every term is copied with one fixed length.
    static constexpr std::size_t kRoom = separator.size() + before.size() + 3 + after.size();

    struct Term {
        std::array<char, kRoom> units{};
        std::size_t size = 0;
    };

    // The term of every code, so that writing a code is one short copy.
    static constexpr std::array<Term, 256> kTerms = [] {
        std::array<Term, 256> all{};
        for (unsigned code = 0; code < all.size(); ++code) {
            Term& t = all[code];
            const auto put = [&](char c) { t.units[t.size++] = c; };
            for (const char c : separator) {
                put(c);
            }
            for (const char c : before) {
                put(c);
            }
            if (code >= 100) {
                put(static_cast<char>('0' + code / 100));
            }
            if (code >= 10) {
                put(static_cast<char>('0' + code / 10 % 10));
            }
            put(static_cast<char>('0' + code % 10));
            for (const char c : after) {
                put(c);
            }
        }
        return all;
    }();

    // Writes the term of `code` at `out` and returns its end. The whole room is copied, a
    // fixed length, and the next term overwrites the rest.
    template <typename Unit>
    static Unit* Put(Code code, Unit* out) {
        const Term& term = kTerms[code];
        std::copy(term.units.begin(), term.units.end(), out);
        return out + term.size;
    }

    // The first term of a text, without its separator.
    template <typename Unit>
    static Unit* PutFirst(Code code, Unit* out) {
        const Term& term = kTerms[code];
        return std::copy(term.units.begin() + separator.size(), term.units.begin() + term.size,
                         out);
    }
};

// Takes the separator off the first term written at `begin`, if any was, moving what
// follows it.
template <bool kPrefix, typename Unit>
Unit* WithoutFirstSeparator(Unit* begin, Unit* end) {
    constexpr std::size_t separator = Form<kPrefix>::separator.size();
    if (end == begin) {
        return end;
    }
    std::copy(begin + separator, end, begin);
    return end - separator;
}

// The codes are ASCII, so they are written alike as UTF-16 and as UTF-8.
template <bool kPrefix, typename Result>
Result Encode(TextView text, const CodePage& page, std::size_t& withoutCode) {
    using F = Form<kPrefix>;
    // Sized once for the longest terms and cut to length at the end.
    Result result(text.size() * F::kRoom, '\0');
    auto* const begin = result.data();
    auto* out = begin;
    std::size_t unknown = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t ch = NextChar(text, pos);
        const Code code = page.Asc(ch);
        unknown += code == '?' && ch != U'?' ? 1U : 0U;
        out = out == begin ? F::PutFirst(code, out) : F::Put(code, out);
    }
    result.resize(static_cast<std::size_t>(out - begin));
    withoutCode += unknown;
    return result;
}

// The codes of UTF-8 bytes, written as they are read: an ASCII character is its own code in
// every accepted page, so runs of them are written without a look-up.
template <bool kPrefix>
EncodedUtf8 EncodeUtf8(std::string_view bytes, bool atEnd, bool continued, const CodePage& page,
                       char* out, std::size_t& withoutCode) {
    using F = Form<kPrefix>;
    char* const begin = out;
    std::size_t unknown = 0;
    // A copy of its own, which the codes written cannot alias, so that its table is not
    // looked up again for every character.
    const CodePage own = page;
    const Utf8Read read = ReadUtf8(
        bytes, atEnd,
        [&](const unsigned char* run, std::size_t length) {
            for (std::size_t i = 0; i < length; ++i) {
                out = F::Put(run[i], out);
            }
        },
        [&](char32_t ch) {
            const Code code = own.Asc(ch);
            unknown += code == '?' && ch != U'?' ? 1U : 0U;
            out = F::Put(code, out);
        });
    // Once in a stream, for its first slice.
    if (!continued) {
        out = WithoutFirstSeparator<kPrefix>(begin, out);
    }
    withoutCode += unknown;
    return {read, out};
}

}  // namespace

Text EncodeSymbols(TextView text, bool prefix, const CodePage& page) {
    std::size_t withoutCode = 0;
    return prefix ? Encode<true, Text>(text, page, withoutCode)
                  : Encode<false, Text>(text, page, withoutCode);
}

std::string EncodeSymbolsUtf8(TextView text, bool prefix, const CodePage& page,
                              std::size_t& withoutCode) {
    return prefix ? Encode<true, std::string>(text, page, withoutCode)
                  : Encode<false, std::string>(text, page, withoutCode);
}

std::size_t EncodedRoom(std::size_t bytes, bool prefix) {
    return bytes * (prefix ? Form<true>::kRoom : Form<false>::kRoom);
}

EncodedUtf8 EncodeUtf8Symbols(std::string_view bytes, bool atEnd, bool prefix, bool continued,
                              const CodePage& page, char* out, std::size_t& withoutCode) {
    return prefix ? EncodeUtf8<true>(bytes, atEnd, continued, page, out, withoutCode)
                  : EncodeUtf8<false>(bytes, atEnd, continued, page, out, withoutCode);
}

}  // namespace glyphora
