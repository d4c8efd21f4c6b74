// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "convert/encode_symbols.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <variant>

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
        std::uint8_t size = 0;
        // 1 when the term stands for a character that the page cannot represent.
        std::uint8_t unknown = 0;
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
        unknown += CodePage::Lacks(ch, code) ? 1U : 0U;
        out = out == begin ? F::PutFirst(code, out) : F::Put(code, out);
    }
    result.resize(static_cast<std::size_t>(out - begin));
    withoutCode += unknown;
    return result;
}

// Characters of one or two bytes of UTF-8, indexed: ASCII by its byte, the others from 128
// on by their code point's 11 bits, which are the two bytes' payloads.
constexpr std::size_t kIndexed = 128 + 2048;

template <bool kPrefix>
using IndexedTerms = std::array<typename Form<kPrefix>::Term, kIndexed>;

template <bool kPrefix>
IndexedTerms<kPrefix> IndexTerms(const CodePage& page) {
    IndexedTerms<kPrefix> terms{};
    for (std::size_t index = 0; index < kIndexed; ++index) {
        // An ASCII character is its own code in every accepted page.
        const auto ch = static_cast<char32_t>(index < 128 ? index : index - 128);
        const Code code = index < 128 ? static_cast<Code>(ch) : page.Asc(ch);
        terms[index] = Form<kPrefix>::kTerms[code];
        terms[index].unknown = CodePage::Lacks(ch, code) ? 1 : 0;
    }
    return terms;
}

// The codes of UTF-8 bytes, written as they are read: a step of one byte for ASCII and of
// two for a well-formed two-byte character, the letters of most alphabets, each by one
// look-up of its term. Text keeps to one kind for a while, so the branch between the two
// is mostly guessed right, and the guess lets the next step start before this one's bytes
// are in. Anything else, and the last byte, are read as ReadUtf8 reads them.
template <bool kPrefix>
EncodedUtf8 EncodeUtf8(const IndexedTerms<kPrefix>& terms, const CodePage& page,
                       std::string_view bytes, bool atEnd, bool continued, char* out,
                       std::size_t& withoutCode) {
    using F = Form<kPrefix>;
    const auto* const data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    char* const begin = out;
    std::size_t unknown = 0;
    std::size_t pos = 0;
    Utf8Read read;
    const auto put = [&out](const typename F::Term& term) {
        std::copy(term.units.begin(), term.units.end(), out);
        out += term.size;
    };
    while (pos < size) {
        while (pos + 1 < size) {
            const unsigned first = data[pos];
            if (first < 0x80) {
                put(terms[first]);
                ++pos;
                continue;
            }
            const unsigned second = data[pos + 1];
            if (first - 0xC2U > 0xDFU - 0xC2U || (second & 0xC0U) != 0x80U) {
                break;
            }
            const typename F::Term& term = terms[128 + ((first & 0x1FU) << 6 | (second & 0x3FU))];
            put(term);
            unknown += term.unknown;
            pos += 2;
        }
        if (pos == size) {
            break;
        }
        // A longer character, ill-formed bytes, or the last byte: as many characters as the
        // longest one's bytes hold.
        const std::size_t length = std::min<std::size_t>(size - pos, 4);
        const bool last = pos + length == size;
        const Utf8Read some = ReadUtf8(
            bytes.substr(pos, length), last && atEnd,
            [&](const unsigned char* run, std::size_t count) {
                for (std::size_t i = 0; i < count; ++i) {
                    put(terms[run[i]]);
                }
            },
            [&](char32_t ch) {
                const Code code = page.Asc(ch);
                unknown += CodePage::Lacks(ch, code) ? 1U : 0U;
                put(F::kTerms[code]);
            });
        pos += some.consumed;
        if (some.invalidAt) {
            read.invalidAt = pos - some.consumed + *some.invalidAt;
            break;
        }
        // A character that the end of the bytes cut off waits for the next slice.
        if (some.consumed == 0) {
            break;
        }
    }
    read.consumed = pos;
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

struct Utf8Encoder::Terms {
    std::variant<IndexedTerms<false>, IndexedTerms<true>> forms;
};

Utf8Encoder::Utf8Encoder(const CodePage& page, bool prefix)
    : page_(page),
      terms_(prefix ? std::make_unique<const Terms>(Terms{IndexTerms<true>(page)})
                    : std::make_unique<const Terms>(Terms{IndexTerms<false>(page)})) {}

Utf8Encoder::~Utf8Encoder() = default;

EncodedUtf8 Utf8Encoder::Encode(std::string_view bytes, bool atEnd, bool continued, char* out,
                                std::size_t& withoutCode) const {
    return std::visit(
        [&]<typename Terms>(const Terms& terms) {
            constexpr bool kPrefix = std::is_same_v<Terms, IndexedTerms<true>>;
            return EncodeUtf8<kPrefix>(terms, page_, bytes, atEnd, continued, out, withoutCode);
        },
        terms_->forms);
}

}  // namespace glyphora
