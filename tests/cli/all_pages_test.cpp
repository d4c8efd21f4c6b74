// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// --all-pages: one text through every accepted code page, through the real program.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codepage/code_page_catalog.h"
#include "codepage/utf8.h"
#include "run_program.h"

namespace glyphora::test {
namespace {

// Runs the program with --all-pages and compares its output with lines that the core gives
// directly. PageLines walks the accepted pages and joins what a callback returns for each;
// ZheLines and CharacterLines use it for encoding and decoding. Those expectations come from the
// core as well, so some tests add fixed lines, such as windows-1251 with 198 for Ж. Failures run
// through a table of their own, which holds no output because none may be written.
const std::string kTryHelp = "Try 'glyphora --help' for more information.\n";

Call Args(std::vector<std::string> arguments, std::string input = {}) {
    return Call{std::move(arguments), std::move(input)};
}

// The lines that the core gives for each accepted page, the page's name and a tab before
// each; a page for which `line` gives nothing has none.
template <typename Line>
std::string PageLines(Line line) {
    std::string lines;
    ForEachAcceptedCodePage([&](const CodePage& page) {
        // Only a missing result drops the page: an empty string still makes a line with the name
        // and the tab.
        if (const std::optional<std::string> result = line(page)) {
            lines += page.Name() + "\t" + *result + "\n";
        }
        return true;
    });
    return lines;
}

// The codes of Ж, in the pages that have it.
std::string ZheLines() {
    return PageLines([](const CodePage& page) -> std::optional<std::string> {
        const Code code = page.Asc(U'Ж');
        // Asc returns a code even for a page without Ж, so the code is turned back: only where
        // that gives Ж again does the page have the letter.
        return page.Chr(code) == u'Ж' ? std::optional(std::to_string(code)) : std::nullopt;
    });
}

std::string CharacterLines(Code code) {
    return PageLines([&](const CodePage& page) -> std::optional<std::string> {
        std::string character;
        AppendAsUtf8(Text(1, page.Chr(code)), character);
        return character;
    });
}

bool HasLine(const std::string& out, const std::string& line) {
    // The first line has no break before it and needs its own check. With the breaks in the
    // pattern, "CP866\t13" does not match the line that ends in 134.
    return out.starts_with(line + "\n") || out.find("\n" + line + "\n") != std::string::npos;
}

TEST(AllPages, EncodeGivesTheCodesInEveryPageThatHasTheText) {
    for (const Call& call :
         {Args({"-a", "-e", "--plain", "Ж"}), Args({"-e", "--all-pages", "--plain"}, "Ж")}) {
        const Ran ran = RunProgram(call);
        EXPECT_EQ(ran.out, ZheLines());
        EXPECT_EQ(ran.err, "");
        EXPECT_EQ(ran.status, 0);
    }
    const Ran ran = RunProgram(Args({"-a", "-e", "--plain", "Ж"}));
    for (const char* line : {"windows-1251\t198", "ISO-8859-5\t182", "CP866\t134", "KOI8-R\t246"}) {
        EXPECT_TRUE(HasLine(ran.out, line)) << line;
    }
    // A page without the letter is left out whole, not listed with a substitute code.
    EXPECT_EQ(ran.out.find("windows-1252"), std::string::npos);
}

TEST(AllPages, EncodeWritesChrListsAndTakesStandardInputWhole) {
    // Accepted pages are ASCII below 128, so each of them gives the same four codes.
    const std::string chrLines = PageLines([](const CodePage&) -> std::optional<std::string> {
        return "Chr(72) & Chr(105) & Chr(13) & Chr(10)";
    });
    EXPECT_EQ(RunProgram(Args({"-a", "-e"}, "Hi\r\n")).out, chrLines);
    EXPECT_EQ(RunProgram(Args({"-a", "-e", "Hi\r\n"})).out, chrLines);
}

TEST(AllPages, DecodeGivesALineForEveryPage) {
    const Ran ran = RunProgram(Args({"-a", "-d", "198"}));
    EXPECT_EQ(ran.out, CharacterLines(198));
    EXPECT_EQ(ran.status, 0);
    EXPECT_TRUE(HasLine(ran.out, "windows-1252\tÆ"));
    EXPECT_TRUE(HasLine(ran.out, "windows-1251\tЖ"));
    EXPECT_EQ(std::count(ran.out.begin(), ran.out.end(), '\n'),
              static_cast<long>(AcceptedCodePages().size()));
    // Standard input without its last line break; the Chr list as well as a number.
    EXPECT_EQ(RunProgram(Args({"-a", "-d"}, "Chr(198)\n")).out, ran.out);
}

TEST(AllPages, DecodeSaysACorrectedNumberOnce) {
    // The -- keeps -300 from being taken for an option. The number is corrected once for all
    // pages, hence a single message beside a line for each page.
    const Ran ran = RunProgram(Args({"--all-pages", "-d", "--", "-300"}));
    EXPECT_EQ(ran.out, CharacterLines(255));
    EXPECT_EQ(ran.err, "glyphora: -300 is out of range, read as 255\n");
    EXPECT_EQ(ran.status, 0);
}

struct Failure {
    const char* what;
    Call run;
    std::string err;
    int status;
};

void PrintTo(const Failure& f, std::ostream* os) {
    *os << f.what;
}

class AllPagesFailures : public testing::TestWithParam<Failure> {};

TEST_P(AllPagesFailures, WriteNothingAndSayWhy) {
    const Ran ran = RunProgram(GetParam().run);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, GetParam().err);
    EXPECT_EQ(ran.status, GetParam().status);
}

// Status 1 marks a text that cannot be encoded or read, status 2 a wrong command line, which also
// points to the help. Ж and Ł each exist in some page but in none together. Ж takes two bytes in
// UTF-8, so the bad byte after it stands at offset 2.
INSTANTIATE_TEST_SUITE_P(
    Runs, AllPagesFailures,
    testing::Values(
        Failure{"a character no page has", Args({"-a", "-e", "Ж\U0001F600"}),
                "glyphora: no code page has a code for every character of the text\n", 1},
        Failure{"characters that no one page has together", Args({"-a", "-e", "--plain", "ЖŁ"}),
                "glyphora: no code page has a code for every character of the text\n", 1},
        Failure{"invalid UTF-8 on standard input", Args({"-a", "-e"}, "Ж\xFF"),
                "glyphora: invalid UTF-8 at byte 2\n", 1},
        Failure{"with a code page", Args({"-a", "-p", "KOI8-R", "-e", "x"}),
                "glyphora: --all-pages and --code-page exclude each other.\n" + kTryHelp, 2},
        Failure{"two texts", Args({"-a", "-e", "a", "b"}),
                "glyphora: Unexpected argument 'b'.\n" + kTryHelp, 2},
        Failure{"two code texts", Args({"-a", "-d", "65", "66"}),
                "glyphora: Unexpected argument '66'.\n" + kTryHelp, 2},
        Failure{"without a mode", Args({"-a"}),
                "glyphora: --all-pages goes with --encode, --decode or --repair.\n" + kTryHelp, 2},
        Failure{"with the table", Args({"--all-pages", "-t"}),
                "glyphora: --all-pages goes with --encode, --decode or --repair.\n" + kTryHelp,
                2}));

TEST(AllPages, EndsQuietlyWhenTheReaderGoesAway) {
    // The argument suits both modes: -e encodes the two digits, -d reads code 65.
    for (const char* mode : {"-e", "-d"}) {
        const Ran ran = RunProgram(Call{{"-a", mode, "65"}, {}, {"LC_ALL=C.UTF-8"}, true});
        EXPECT_EQ(ran.status, 0) << mode;
        EXPECT_EQ(ran.err, "") << mode;
    }
}

TEST(AllPages, IsInTheHelp) {
    const Ran ran = RunProgram(Args({"--help"}));
    EXPECT_NE(ran.out.find("-a, --all-pages"), std::string::npos);
}

}  // namespace
}  // namespace glyphora::test
