// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// DecodeCodes on any text, under either decimal separator and any accepted page.

#include <algorithm>

#include "codepage/utf8.h"
#include "convert/decode_codes.h"
#include "fuzz_input.h"

namespace glyphora::fuzz {
namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// "-"? digits ("." digits)?: the shape of every text that the single-number path takes.
bool IsNumberShaped(TextView s) {
    s.remove_prefix(s.starts_with(u'-') ? 1 : 0);
    const std::size_t point = std::min(s.find(u'.'), s.size());
    const TextView integer = s.substr(0, point);
    const TextView fraction = s.substr(std::min(point + 1, s.size()));
    const bool hasFraction = point < s.size();
    return !integer.empty() && std::all_of(integer.begin(), integer.end(), IsDigit) &&
           (!hasFraction ||
            (!fraction.empty() && std::all_of(fraction.begin(), fraction.end(), IsDigit)));
}

// Only a single number out of range is corrected, to its magnitude or to 255.
void CheckCorrection(TextView text, const DecodeResult& result, const CodePage& page,
                     char16_t separator) {
    const Text& corrected = *result.corrected;
    const TextView number = TrimBlanks(text);
    FUZZ_CHECK(IsNumberShaped(number));
    // Under a decimal comma no number with a fraction is a single number.
    FUZZ_CHECK(separator == u'.' || number.find(u'.') == TextView::npos);
    FUZZ_CHECK(result.symbols.size() == 1);
    FUZZ_CHECK(!corrected.empty() && corrected.size() <= 3 && corrected[0] != u'0');
    FUZZ_CHECK(std::all_of(corrected.begin(), corrected.end(), IsDigit));
    unsigned code = 0;
    for (const char16_t c : corrected) {
        code = code * 10 + (c - u'0');
    }
    FUZZ_CHECK(code <= 255);
    FUZZ_CHECK(page.Chr(static_cast<Code>(code)) == result.symbols[0]);
    // A number without a sign is corrected only for being too large.
    FUZZ_CHECK(number.starts_with(u'-') || corrected == u"255");
}

}  // namespace
}  // namespace glyphora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace glyphora;
    using namespace glyphora::fuzz;
    Bytes bytes(data, size);
    const auto [page, separator] = TakeOptions(bytes);
    const Text text = TextOf(bytes);
    const DecodeResult result = DecodeCodes(text, page, separator);

    // Every decoded character is one of the page's, or the one of a code without a character,
    // and takes at least one character of code; the codes read are those of the characters.
    FUZZ_CHECK(result.symbols.size() <= text.size());
    for (const char16_t c : result.symbols) {
        FUZZ_CHECK(c == CodePage::kNoCharacter || page.Chr(page.Asc(c)) == c);
    }
    const std::string codes = DecodedCodes(text, page, separator);
    FUZZ_CHECK(codes.size() == result.symbols.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        FUZZ_CHECK(page.Chr(static_cast<Code>(codes[i])) == result.symbols[i]);
    }
    if (result.corrected) {
        CheckCorrection(text, result, page, separator);
    }
    // DecodeCodes is the whole text as the last piece, where the end is known. Fed in three
    // pieces, the last of them with the end, and a unit at a time, as standard input comes,
    // the text is read both ways until its end and decodes the same, holding no more of it
    // than a single number can be long. A list fed a unit at a time is read a unit at a step,
    // never by the step that takes a whole short number with its blank, which the whole text
    // takes: the two readers are held to each other. Fed as UTF-8, whose bytes a list's
    // readers read as they are, the text decodes the same too (a surrogate pair that a cut
    // parts, or a lone one, is read as U+FFFD, which a list drops as it drops either half).
    const TextView whole = text;
    for (const std::size_t cut : {std::max<std::size_t>(text.size() / 3, 1), std::size_t{1}}) {
        for (const bool utf8 : {false, true}) {
            CodesDecoder decoder(page, separator);
            Text pieced;
            // With cuts of one unit every piece is fed, and the end comes without one.
            const std::size_t fed = cut == 1 ? whole.size() : std::min(2 * cut, whole.size());
            for (std::size_t at = 0; at < fed; at += cut) {
                const TextView piece = whole.substr(at, std::min(cut, fed - at));
                if (utf8) {
                    std::string asUtf8;
                    AppendAsUtf8(piece, asUtf8);
                    decoder.Feed(std::string_view(asUtf8));
                } else {
                    decoder.Feed(piece);
                }
                FUZZ_CHECK(decoder.Held().size() <= 21);
                pieced += decoder.TakeSymbols();
            }
            const DecodeResult rest = decoder.Finish(whole.substr(fed));
            FUZZ_CHECK(pieced + rest.symbols == result.symbols);
            FUZZ_CHECK(rest.corrected == result.corrected);
        }
    }

    // Fed a unit at a time with the codes held back taken as they come, as the command line
    // keeps them on disk, the text decodes the same: what it gives, the taken codes of the
    // reading that its end chooses, then the rest.
    CodesDecoder decoder(page, separator);
    Text given;
    std::string asChrList;
    std::string asNumberList;
    for (std::size_t at = 0; at < whole.size(); ++at) {
        decoder.Feed(whole.substr(at, 1));
        given += decoder.TakeSymbols();
        if (decoder.HeldBack() > 2) {
            decoder.TakeHeldBack(asChrList, asNumberList);
        }
    }
    for (const char code : decoder.EndsAsChrList() ? asChrList : asNumberList) {
        given.push_back(page.Chr(static_cast<Code>(code)));
    }
    const DecodeResult end = decoder.Finish();
    FUZZ_CHECK(given + end.symbols == result.symbols);
    FUZZ_CHECK(end.corrected == result.corrected);

    // The separator can only matter to a number with a fraction.
    if (text.find(u'.') == Text::npos) {
        FUZZ_CHECK(DecodeCodes(text, page, separator == u'.' ? u',' : u'.') == result);
    }
    return 0;
}
