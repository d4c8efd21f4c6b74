// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartable/char_table.h"

#include "chartable/char_texts.h"

namespace glyphora {
namespace {

// Builds the reference row of a code from fixed ASCII texts and the given code page, and joins
// rows into the texts that are shown. BuildCharRow sorts a code into control, printable, DEL or
// national by tests in rising order, each relying on the ones before it. BuildCharTable runs it
// for all 256 codes, and the caption and description functions only read finished rows.
constexpr int kSpace = 32;
constexpr int kDel = 127;

Text Concat(std::u16string_view a, std::u16string_view b) {
    Text result;
    result.reserve(a.size() + b.size());
    result.append(a).append(b);
    return result;
}

// The printable ASCII names, by range.
Text PrintableTitle(int code, const Text& simb) {
    // Holds for codes 33 to 126 only, as a lower or higher one would index outside the name
    // tables; BuildCharRow takes out the rest first.
    if (code <= 64) {
        const auto name = texts::kPunctuationAndDigitNames[static_cast<std::size_t>(code - 33)];
        // Digit names are complete titles, so only the other names here get the prefix.
        const bool digit = code >= '0' && code <= '9';
        return digit ? Text(name) : Concat(texts::kSymbolPrefix, name);
    }
    if (code <= 'Z') {
        return Concat(texts::kCapitalLetter, simb);
    }
    if (code <= 96) {
        return Concat(texts::kSymbolPrefix,
                      texts::kBracketNames[static_cast<std::size_t>(code - 91)]);
    }
    if (code <= 'z') {
        return Concat(texts::kSmallLetter, simb);
    }
    return Concat(texts::kSymbolPrefix, texts::kCurlyNames[static_cast<std::size_t>(code - 123)]);
}

}  // namespace

CharRow BuildCharRow(const CodePage& page, Code code, const NoCharacterTexts& noCharacter) {
    // The page gives the character for 33 to 126 too, though the names there are fixed ASCII ones.
    const Text chr(1, page.Chr(code));
    // Space counts as a control code here, since entry 32 of the control tables describes it.
    if (code <= kSpace) {
        const auto& control = texts::kControlCodes[static_cast<std::size_t>(code)];
        return {
            .Simb = Text(control.mnemonic),
            .Title =
                code == kSpace ? Concat(texts::kSymbolPrefix, control.name) : Text(control.name),
            .Family = Text(texts::kAsciiFamily),
            .Class = Text(texts::kControlClasses[static_cast<std::size_t>(code)]),
            .Note = Concat(control.note, u"."),
        };
    }
    if (code < kDel) {
        return {
            .Simb = chr,
            .Title = PrintableTitle(code, chr),
            .Family = Text(texts::kAsciiFamily),
            .Class = Text(texts::kPrintableClass),
            .Note = {},
        };
    }
    if (code == kDel) {
        return {
            .Simb = Text(texts::kDelMnemonic),
            .Title = Text(texts::kDelTitle),
            .Family = Text(texts::kAsciiFamily),
            .Class = Text(texts::kFormattingClass),
            .Note = Text(texts::kDelNote),
        };
    }
    // Asked only from 128 up; lower codes get their row without this test.
    if (!page.Defined(code)) {
        return {
            .Simb = noCharacter.simb,
            .Title = noCharacter.title,
            .Family = Text(texts::kNationalFamily),
            .Class = Text(texts::kNationalClass),
            .Note = noCharacter.note,
        };
    }
    return {
        .Simb = chr,
        .Title = Concat(texts::kNationalTitle, chr),
        .Family = Text(texts::kNationalFamily),
        .Class = Text(texts::kNationalClass),
        .Note = {},
    };
}

CharTable BuildCharTable(const CodePage& page, const NoCharacterTexts& noCharacter) {
    CharTable table;
    // Counted in unsigned rather than in Code, so that the counter can reach 256 and end the loop.
    for (unsigned code = 0; code < 256; ++code) {
        table[code] = BuildCharRow(page, static_cast<Code>(code), noCharacter);
    }
    return table;
}

Text ListCaption(const CharTable& table, Code code) {
    const Text& simb = table[code].Simb;
    Text caption = u"Code ";
    AppendDecimal(caption, code);
    caption.append(u" = Simb ").append(simb);
    return caption;
}

Text DescriptionText(const CharRow& row) {
    Text text;
    // The spaces and line ends take 3 + 2 + 1 + 2 + 3 = 11 units, so 12 leaves room for them and
    // the text is allocated once.
    text.reserve(12 + row.Title.size() + row.Family.size() + row.Class.size() + row.Note.size());
    text.append(u"   ").append(row.Title).append(u"\r\n");
    text.append(row.Family).append(u" ").append(row.Class).append(u"\r\n");
    text.append(u"   ").append(row.Note);
    return text;
}

Text DescriptionText(const CharTable& table, Code code) {
    return DescriptionText(table[code]);
}

}  // namespace glyphora
