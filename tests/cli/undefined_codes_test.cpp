// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Codes that their page leaves undefined, through the real program: the table, the
// description, decoding and encoding in one page and in all of them. Codes 0x80 to 0x9F that
// a page of 8 bits leaves undefined are the C1 controls of their numbers, characters like any
// other.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cases.h"

namespace glyphora::test {
namespace {

struct Hole {
    std::string page;
    int code;
    // The character that the code stood for before it was known to have none: the Latin-1
    // character, or the C1 control, of its number. As UTF-8.
    std::string character;
    bool defined;
    std::string tableLine;  // without its line break
};

void PrintTo(const Hole& h, std::ostream* os) {
    *os << h.page << ' ' << h.code;
}

class Holes : public testing::TestWithParam<Hole> {};

std::string LineOf(const std::string& text, int number) {
    std::size_t start = 0;
    for (int i = 0; i < number && start != std::string::npos; ++i) {
        start = text.find('\n', start);
        start = start == std::string::npos ? start : start + 1;
    }
    return start == std::string::npos ? std::string()
                                      : text.substr(start, text.find('\n', start) - start);
}

// Whether a line of `out` begins with `start`.
bool HasLineStarting(const std::string& out, const std::string& start) {
    return out.starts_with(start) || out.find("\n" + start) != std::string::npos;
}

TEST_P(Holes, TableSaysSoAndNoConversionGivesTheCode) {
    const Hole& h = GetParam();
    const std::string code = std::to_string(h.code);

    const Ran table = RunProgram(Args({"-p", h.page, "-t"}));
    EXPECT_EQ(LineOf(table.out, h.code), h.tableLine);
    EXPECT_EQ(std::count(table.out.begin(), table.out.end(), '\n'), 256);
    EXPECT_EQ(table.status, 0);

    const Ran decoded = RunProgram(Args({"-p", h.page, "-d", code}));
    const Ran encoded = RunProgram(Args({"-p", h.page, "-e", "--plain", h.character}));
    const Ran everyPage = RunProgram(Args({"-a", "-e", "--plain", h.character}));
    if (h.defined) {
        EXPECT_EQ(decoded.out, h.character + "\n");
        EXPECT_EQ(decoded.err, "");
        EXPECT_EQ(decoded.status, 0);
        EXPECT_EQ(encoded.out, code + "\n");
        EXPECT_EQ(encoded.status, 0);
        EXPECT_TRUE(HasLineStarting(everyPage.out, h.page + "\t" + code + "\n")) << everyPage.out;
        return;
    }
    EXPECT_EQ(decoded.out, "\uFFFD\n");
    EXPECT_EQ(decoded.err,
              "glyphora: 1 code has no character in " + h.page + " and was written as U+FFFD\n");
    EXPECT_EQ(decoded.status, 1);
    EXPECT_EQ(encoded.out, "63\n");
    EXPECT_EQ(encoded.err,
              "glyphora: 1 character has no code in " + h.page + " and was written as 63\n");
    EXPECT_EQ(encoded.status, 1);
    EXPECT_FALSE(HasLineStarting(everyPage.out, h.page + "\t")) << everyPage.out;
    EXPECT_EQ(everyPage.status, 0);

    const Ran described = RunProgram(Args({"-p", h.page, "--describe", code}));
    EXPECT_EQ(described.out,
              "   No character in code page " + h.page +
                  "\nДополнительные национальные символы ASCII. Используются для представления "
                  "локализированных символов (букв местного языка).\n   Code page " +
                  h.page +
                  " leaves this code undefined. Decoding it gives U+FFFD REPLACEMENT CHARACTER, "
                  "and no character is encoded to it.\n");

    // The words are the user's language's.
    const Ran russianTable = RunProgram(WithLocale("ru_RU.UTF-8", {"-p", h.page, "-t"}));
    EXPECT_EQ(LineOf(russianTable.out, h.code),
              code + "\t" + LineOf(table.out, h.code).substr(code.size() + 1, 5) +
                  "(нет)\tнет\tНет символа в кодовой странице " + h.page);
    const Ran russianDecoded = RunProgram(WithLocale("ru_RU.UTF-8", {"-p", h.page, "-d", code}));
    EXPECT_EQ(russianDecoded.err,
              "glyphora: 1 код не имеет символа в " + h.page + " и записан как U+FFFD\n");
    EXPECT_EQ(russianDecoded.status, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, Holes,
    testing::Values(Hole{"US-ASCII", 0xE9, "é", false,
                         "233\t0xE9\t(none)\tnone\tNo character in code page US-ASCII"},
                    Hole{"US-ASCII", 0x80, "\u0080", false,
                         "128\t0x80\t(none)\tnone\tNo character in code page US-ASCII"},
                    Hole{"ISO-8859-8", 0xC0, "À", false,
                         "192\t0xC0\t(none)\tnone\tNo character in code page ISO-8859-8"},
                    Hole{"windows-1253", 0xAA, "ª", false,
                         "170\t0xAA\t(none)\tnone\tNo character in code page windows-1253"},
                    Hole{"windows-1253", 0xD2, "Ò", false,
                         "210\t0xD2\t(none)\tnone\tNo character in code page windows-1253"},
                    Hole{"windows-1251", 0x98, "\u0098", true,
                         "152\t0x98\t\u0098\tU+0098\tNational characters: simbol \u0098"},
                    Hole{"CP869", 0x80, "\u0080", true,
                         "128\t0x80\t\u0080\tU+0080\tNational characters: simbol \u0080"},
                    Hole{"CP869", 0x94, "\u0094", true,
                         "148\t0x94\t\u0094\tU+0094\tNational characters: simbol \u0094"}));

// Decoding counts every code without a character, in each of the code texts' forms and from
// standard input, and the characters of the others are written as they are.
TEST(Holes, AreCountedInEveryFormOfCodeText) {
    const std::string counted =
        "glyphora: 2 codes have no character in ISO-8859-8 and were written as U+FFFD\n";
    for (const Call& call :
         {Args({"-p", "ISO-8859-8", "-d", "192 65 255", "Chr(254)"}),
          Args({"-p", "ISO-8859-8", "-d"}, "192 65 255 254\n"),
          Args({"-p", "ISO-8859-8", "-d"}, "Chr(192) & Chr(65) & Chr(255) & Chr(254)")}) {
        const Ran ran = RunProgram(call);
        EXPECT_EQ(ran.err, counted) << call.arguments.back();
        EXPECT_EQ(ran.status, 1);
    }
    EXPECT_EQ(RunProgram(Args({"-p", "ISO-8859-8", "-d"}, "192 65 255 254")).out,
              "\uFFFDA\uFFFD\u200F");
    // A text of U+FFFD is no text of the page.
    const Ran replacement = RunProgram(Args({"-p", "ISO-8859-8", "-e", "\uFFFD"}));
    EXPECT_EQ(replacement.out, "Chr(63)\n");
    EXPECT_EQ(replacement.status, 1);
}

// Every page decodes a code, those without a character to U+FFFD: what a code is in every
// page is the answer, so none of them is an error.
TEST(Holes, DecodeOnEveryPageShowsThem) {
    const Ran ran = RunProgram(Args({"-a", "-d", "192"}));
    EXPECT_TRUE(ran.out.find("\nISO-8859-8\t\uFFFD\n") != std::string::npos) << ran.out;
    EXPECT_TRUE(ran.out.find("\nUS-ASCII\t\uFFFD\n") != std::string::npos) << ran.out;
    EXPECT_TRUE(ran.out.starts_with("windows-1252\tÀ\n")) << ran.out;
    EXPECT_EQ(ran.status, 0);
}

}  // namespace
}  // namespace glyphora::test
