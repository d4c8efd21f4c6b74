// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "convert/encode_symbols.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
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

    // The room rounded up to a power of two, which the stream copies in one move; the next
    // term overwrites what follows the units.
    static constexpr std::size_t kCopied = std::bit_ceil(kRoom);
    // What that move writes beyond the room.
    static constexpr std::size_t kBeyond = kCopied - kRoom;

    // Aligned to a power of two that holds kCopied bytes, so that the move reads one cache
    // line. Without default values, so that the stream's large table is not written whole
    // (see IndexedTerms); every term is made from a zeroed one.
    struct alignas(std::bit_ceil(kRoom + 4)) Term {
        std::array<char, kRoom> units;
        std::uint8_t size;
        // What the term adds to the count of characters that the page cannot represent: 1
        // for such a character; in the stream's table, kOverlongTally for the two bytes of
        // an overlong form (see EncodeShortCharactersAs).
        std::uint16_t unknown;
    };
    static_assert(sizeof(Term) >= kCopied);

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

    // Writes the term of a character at `out`, in one move of kCopied bytes, and returns
    // the end of its units.
    static char* Move(const Term& term, char* out) {
        std::memcpy(out, &term, kCopied);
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

// The two bytes at `at` as one number, the first high.
inline unsigned PairAt(const unsigned char* at) {
    return unsigned{at[0]} << 8 | unsigned{at[1]};
}

// The four bytes at `at` as one number, the first highest.
inline std::uint32_t QuadAt(const unsigned char* at) {
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 |
           std::uint32_t{at[3]};
}

// The high bits of the eight bytes at `at`, which are ASCII where theirs is clear.
inline std::uint64_t HighBitsOf8(const unsigned char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word & 0x8080808080808080ULL;
}

// Of those high bits, not all clear: how many bytes are ASCII before the first that is not,
// the first byte's bits lowest on a little-endian machine.
inline std::size_t AsciiBefore(std::uint64_t highBits) {
    const int clear = std::endian::native == std::endian::little ? std::countr_zero(highBits)
                                                                 : std::countl_zero(highBits);
    return static_cast<std::size_t>(clear) / 8;
}

// Of two bytes read as one number, the first high: the bits that make them a lead of a
// two-byte character (110) and a continuation (10), and the lead's bits of which one is set
// unless the lead is 0xC0 or 0xC1, which start only overlong forms.
constexpr unsigned kTwoByteMask = 0xE0C0U;
constexpr unsigned kTwoByteBits = 0xC080U;
constexpr unsigned kNotOverlong = 0x1E00U;

// The tests below tell two-byte characters by their bytes' high bits; `kLeadChecked` says
// that they also refuse the leads 0xC0 and 0xC1, which are else left to the table (see
// EncodeShortCharactersAs).

// `pair` is a two-byte character: a lead from 0xC2 to 0xDF (or 0xC0 or 0xC1 unless
// `kLeadChecked`) and a continuation.
template <bool kLeadChecked>
bool IsTwoByte(unsigned pair) {
    return (pair & kTwoByteMask) == kTwoByteBits && (!kLeadChecked || (pair & kNotOverlong) != 0);
}

// Of four bytes read as one number, the first highest: the first two and the last two are
// two-byte characters, each test done on all four bytes at once.
template <bool kLeadChecked>
bool AreTwoTwoByte(std::uint32_t four) {
    return (four & (kTwoByteMask << 16 | kTwoByteMask)) == (kTwoByteBits << 16 | kTwoByteBits) &&
           (!kLeadChecked || ((four & kNotOverlong << 16) != 0 && (four & kNotOverlong) != 0));
}

// The first two are a two-byte character and the third is ASCII.
template <bool kLeadChecked>
bool IsTwoByteThenAscii(std::uint32_t four) {
    return (four & (kTwoByteMask << 16 | 0x8000U)) == kTwoByteBits << 16 &&
           (!kLeadChecked || (four & kNotOverlong << 16) != 0);
}

// The first is ASCII and the next two are a two-byte character.
template <bool kLeadChecked>
bool IsAsciiThenTwoByte(std::uint32_t four) {
    return (four & (0x80000000U | kTwoByteMask << 8)) == kTwoByteBits << 8 &&
           (!kLeadChecked || (four & kNotOverlong << 8) != 0);
}

// The tally of a term of an overlong form's bytes: more than the characters of the most bytes
// that EncodeShortCharacters reads at once can add, so that its count tells that it met one.
constexpr std::size_t kMostRead = std::size_t{1} << 15;
constexpr std::uint16_t kOverlongTally = kMostRead;

// Characters of one or two bytes of UTF-8, indexed: ASCII by its byte; a two-byte character
// by its two bytes read as one number, the first high, as they are, so that finding its term
// takes no masking (a thirtieth of the time of Cyrillic text). Of the 64 Ki slots, only those of
// the 2,048 two-byte forms are written and read: the characters of one lead byte, an alphabet's
// letters, lie side by side, and the pages of memory that the rest would take are never touched.
template <bool kPrefix>
struct IndexedTerms {
    using Term = typename Form<kPrefix>::Term;
    std::array<Term, 128> ascii;
    std::array<Term, std::size_t{1} << 16> pairs;
};

template <bool kPrefix>
std::unique_ptr<const IndexedTerms<kPrefix>> IndexTerms(const CodePage& page) {
    using F = Form<kPrefix>;
    // Left unwritten but for the slots that are read.
    auto terms = std::make_unique_for_overwrite<IndexedTerms<kPrefix>>();
    // An ASCII character is its own code in every accepted page.
    std::copy(F::kTerms.begin(), F::kTerms.begin() + 128, terms->ascii.begin());
    // From U+0000: the characters below U+0080 in two bytes, the leads 0xC0 and 0xC1, are the
    // overlong forms, whose terms are empty and tallied so.
    for (char32_t ch = 0; ch < 0x800; ++ch) {
        const auto lead = static_cast<unsigned char>(0xC0U | ch >> 6);
        const auto continuation = static_cast<unsigned char>(0x80U | (ch & 0x3FU));
        const std::array<unsigned char, 2> bytes{lead, continuation};
        typename F::Term& term = terms->pairs[PairAt(bytes.data())];
        if (ch < 0x80) {
            term = typename F::Term{};
            term.unknown = kOverlongTally;
            continue;
        }
        const Code code = page.Asc(ch);
        term = F::kTerms[code];
        term.unknown = CodePage::Lacks(ch, code) ? 1 : 0;
    }
    return terms;
}

// Writes the terms of the characters from `pos` on at `out` while they are ASCII or
// well-formed two-byte characters, the letters of most alphabets, each by one look-up of its
// term: ASCII a byte or eight at a time, the letters of a word from the two bytes of each
// read at once, two letters or a letter and the byte beside it at a time, so that one test
// of four bytes does for two characters. Stops before anything else and before the last
// byte; `pos`, `out` and `unknown` are brought up to where it stopped. A function of its
// own, so that the compiler keeps its few values in registers.
//
// Read first without testing the leads for the overlong forms, 0xC0 and 0xC1, whose tests in
// each step took about a fifth of the time of Cyrillic text (the compiler laid the steps out
// around them): such bytes find terms tallied kOverlongTally, and the bytes are then read
// again with the tests (EncodeShortCharacters). A read stops after kMostRead bytes, so that
// the characters that the page lacks never add up to that tally.
template <bool kPrefix, bool kLeadChecked>
bool EncodeShortCharactersAs(const IndexedTerms<kPrefix>& terms, const unsigned char* data,
                             std::size_t size, std::size_t& pos, char*& out, std::size_t& unknown) {
    size = std::min(size, pos + kMostRead);
    // Each step reads on while it is before the first place from which too few bytes are
    // left for it, found once: one comparison a step, where counting what is left took the
    // compiler more instructions and Cyrillic text about a fifteenth more time.
    const unsigned char* at = data + pos;
    const unsigned char* const end = data + size;
    const auto shortOf = [&](std::size_t bytes) {
        return size >= bytes ? end - (bytes - 1) : data;
    };
    const unsigned char* const pairEnd = shortOf(2);
    const unsigned char* const fourEnd = shortOf(4);
    // Eight bytes of ASCII are read when a ninth follows, so that the last byte is left.
    const unsigned char* const eightEnd = shortOf(9);
    char* to = out;
    std::size_t lacking = 0;
    const auto put = [&to](const typename Form<kPrefix>::Term& term) {
        to = Form<kPrefix>::Move(term, to);
    };
    // A two-byte character may be one that the page lacks; ASCII never is. `pair` holds its
    // bytes in its low two.
    const auto putPair = [&](unsigned pair) {
        const typename Form<kPrefix>::Term& term = terms.pairs[pair & 0xFFFFU];
        put(term);
        lacking += term.unknown;
    };
    while (at < pairEnd) {
        if (*at < 0x80U) {
            if (at < eightEnd) {
                const std::uint64_t highBits = HighBitsOf8(at);
                // Runs of ASCII, eight bytes at a time while they last.
                if (highBits == 0) {
                    for (std::size_t i = 0; i < 8; ++i) {
                        put(terms.ascii[at[i]]);
                    }
                    at += 8;
                    continue;
                }
                // The rest of a run, such as the digits and marks between words of other
                // letters, at once.
                const std::size_t ascii = AsciiBefore(highBits);
                for (std::size_t i = 0; i < ascii; ++i) {
                    put(terms.ascii[at[i]]);
                }
                at += ascii;
                continue;
            }
            put(terms.ascii[*at]);
            ++at;
            continue;
        }
        const unsigned pair = PairAt(at);
        if (!IsTwoByte<kLeadChecked>(pair)) {
            break;
        }
        putPair(pair);
        at += 2;
        // The rest of a word of such letters, two at a time, and at its end the blank or
        // mark after it and the next word's first letter, four bytes read at once.
        while (at < fourEnd) {
            const std::uint32_t four = QuadAt(at);
            if (AreTwoTwoByte<kLeadChecked>(four)) {
                putPair(four >> 16);
                putPair(four);
                at += 4;
            } else if (IsTwoByteThenAscii<kLeadChecked>(four)) {
                putPair(four >> 16);
                put(terms.ascii[four >> 8 & 0x7FU]);
                at += 3;
            } else if (IsAsciiThenTwoByte<kLeadChecked>(four)) {
                put(terms.ascii[four >> 24]);
                putPair(four >> 8);
                at += 3;
            } else {
                break;
            }
        }
    }
    if (!kLeadChecked && lacking >= kOverlongTally) {
        return false;
    }
    pos = static_cast<std::size_t>(at - data);
    out = to;
    unknown += lacking;
    return true;
}

template <bool kPrefix>
void EncodeShortCharacters(const IndexedTerms<kPrefix>& terms, const unsigned char* data,
                           std::size_t size, std::size_t& pos, char*& out, std::size_t& unknown) {
    if (!EncodeShortCharactersAs<kPrefix, false>(terms, data, size, pos, out, unknown)) {
        EncodeShortCharactersAs<kPrefix, true>(terms, data, size, pos, out, unknown);
    }
}

// The codes of UTF-8 bytes, written as they are read: ASCII and two-byte characters by
// EncodeShortCharacters; anything else, and the last byte, as ReadUtf8 reads them.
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
    const auto put = [&out](const typename F::Term& term) { out = F::Move(term, out); };
    while (pos < size) {
        EncodeShortCharacters(terms, data, size, pos, out, unknown);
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
                    put(terms.ascii[run[i]]);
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
    return prefix ? bytes * Form<true>::kRoom + Form<true>::kBeyond
                  : bytes * Form<false>::kRoom + Form<false>::kBeyond;
}

struct Utf8Encoder::Terms {
    std::variant<std::unique_ptr<const IndexedTerms<false>>,
                 std::unique_ptr<const IndexedTerms<true>>>
        forms;
};

Utf8Encoder::Utf8Encoder(const CodePage& page, bool prefix)
    : page_(page),
      terms_(prefix ? std::make_unique<const Terms>(Terms{IndexTerms<true>(page)})
                    : std::make_unique<const Terms>(Terms{IndexTerms<false>(page)})) {}

Utf8Encoder::~Utf8Encoder() = default;

EncodedUtf8 Utf8Encoder::Encode(std::string_view bytes, bool atEnd, bool continued, char* out,
                                std::size_t& withoutCode) const {
    return std::visit(
        [&]<bool kPrefix>(const std::unique_ptr<const IndexedTerms<kPrefix>>& terms) {
            return EncodeUtf8<kPrefix>(*terms, page_, bytes, atEnd, continued, out, withoutCode);
        },
        terms_->forms);
}

}  // namespace glyphora
