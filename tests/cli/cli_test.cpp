// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line, through the real program.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "cases.h"
#include "chartable/char_table.h"
#include "codepage/code_page_catalog.h"
#include "codepage/utf8.h"
#include "exclusive_modes.h"
#include "glyphora_version.h"

namespace glyphora::test {

// Each case writes what it should and ends with its status.
TEST_P(Runs, WriteAndExit) {
    const Case& c = GetParam();
    // The output is compared byte for byte, so a case spells out its final line break, or shows
    // that there is none. EXPECT instead of ASSERT lets one failing run report its output, its
    // messages and its status together.
    const Ran ran = RunProgram(c.run);
    EXPECT_EQ(ran.out, c.out);
    EXPECT_EQ(ran.err, c.err);
    EXPECT_EQ(ran.status, c.status);
}

namespace {

// Closes each usage error. The messages about refused pages go without it, though they end with
// status 2 as well.
const std::string kTryHelp = "Try 'glyphora --help' for more information.\n";

std::string Utf8(TextView text) {
    std::string out;
    AppendAsUtf8(text, out);
    return out;
}

// Splits at line feeds and leaves them out: "a\nb\n" gives two lines and not a third, empty one,
// and an empty text gives none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The name must be one that OpenCodePage accepts; for a refused page std::get throws and the test
// that asked fails.
CodePage Opened(std::string_view name) {
    OpenedPage opened = OpenCodePage(name);
    return std::get<CodePage>(std::move(opened));
}

// Arguments give a line each, while decoded standard input gets no line break added: "72 105\n"
// gives just Hi. Substituted characters are counted over all arguments and end the run with status
// 1; a question mark in the text itself is not counted, so "a?Ж€ ?" reports one. A corrected
// number leaves the status at 0. The locale decides what the point in 2.5 means: en_US reads code
// 2, de_DE reads 25, which is 0x19. When encoding, ill-formed standard input still gives the codes
// before the bad byte; an ill-formed argument stops the run before any output.
INSTANTIATE_TEST_SUITE_P(
    Options, Runs,
    testing::Values(
        Case{"version", Args({"--version"}), "glyphora " GLYPHORA_VERSION "\n", "", 0},
        Case{"version, short", Args({"-v"}), "glyphora " GLYPHORA_VERSION "\n", "", 0},
        Case{"encode, Chr list", Args({"-e", "Hi"}), "Chr(72) & Chr(105)\n", "", 0},
        Case{"encode, each text a line", Args({"--encode", "--plain", "Hi", "", "A B"}),
             "72 105\n\n65 32 66\n", "", 0},
        Case{"encode in a page", Args({"-p", "koi8-r", "-e", "--plain", "Жж"}), "246 214\n", "", 0},
        Case{"encode, page after the text", Args({"-e", "Ж", "--code-page=CP866"}), "Chr(134)\n",
             "", 0},
        Case{"encode, -- ends the options", Args({"-e", "--", "-x"}), "Chr(45) & Chr(120)\n", "",
             0},
        Case{"encode without codes", Args({"-e", "--plain", "aЖ€", "Ж"}), "97 63 128\n63\n",
             "glyphora: 2 characters have no code in windows-1252 and were written as 63\n", 1},
        Case{"encode, one without a code", Args({"-e", "?\U0001F600"}), "Chr(63) & Chr(63)\n",
             "glyphora: 1 character has no code in windows-1252 and was written as 63\n", 1},
        Case{"encode, a leading U+FEFF is a character", Args({"-e", "\uFEFFA"}),
             "Chr(63) & Chr(65)\n",
             "glyphora: 1 character has no code in windows-1252 and was written as 63\n", 1},
        Case{"encode, a leading U+FFFE turns nothing round", Args({"-e", "--plain", "\uFFFEAB"}),
             "63 65 66\n",
             "glyphora: 1 character has no code in windows-1252 and was written as 63\n", 1},
        Case{"encode standard input", Args({"-e"}, "Hi\n"), "Chr(72) & Chr(105) & Chr(10)\n", "",
             0},
        Case{"encode standard input, plain", Args({"-e", "--plain"}, "a\r\nb"), "97 13 10 98\n", "",
             0},
        Case{"encode empty input", Args({"-e", "--plain"}), "\n", "", 0},
        Case{"encode standard input without codes", Args({"-e", "--plain"}, "a?Ж€ ?"),
             "97 63 63 128 32 63\n",
             "glyphora: 1 character has no code in windows-1252 and was written as 63\n", 1},
        Case{"encode NUL bytes", Args({"-e", "--plain"}, std::string("a\0\0b", 4)), "97 0 0 98\n",
             "", 0},
        Case{"decode the three forms", Args({"-d", "65", "72 105", "Chr(72) & Chr(105)"}),
             "A\nHi\nHi\n", "", 0},
        Case{"decode in a page", Args({"-p", "KOI8-R", "--decode", "246"}), "Ж\n", "", 0},
        Case{"decode, a corrected number", Args({"-d", "--", "-300", "-65"}), "ÿ\nA\n",
             "glyphora: -300 is out of range, read as 255\n"
             "glyphora: -65 is out of range, read as 65\n",
             0},
        Case{"decode, a fraction under a decimal point", WithLocale("en_US.UTF-8", {"-d", "2.5"}),
             "\x02\n", "", 0},
        Case{"decode, a fraction under a decimal comma", WithLocale("de_DE.UTF-8", {"-d", "2.5"}),
             "\x19\n", "", 0},
        Case{"decode standard input, nothing added", Args({"-d"}, "72 105\n"), "Hi", "", 0},
        Case{"decode standard input, a Chr list", Args({"-d"}, "Chr(72) & Chr(105)\r\n"), "Hi", "",
             0},
        Case{"decode standard input, a corrected number", Args({"-d"}, "300\n"), "ÿ",
             "glyphora: 300 is out of range, read as 255\n", 0},
        Case{"decode empty input", Args({"-d"}), "", "", 0},
        Case{"decode code 0", Args({"-d"}, "0 0"), std::string("\0\0", 2), "", 0},
        Case{"decode nothing of a code", Args({"-d", "abc", ""}), "\n\n", "", 0},
        Case{"invalid UTF-8 on input", Args({"-e"}, "abc\xff"), "Chr(97) & Chr(98) & Chr(99)",
             "glyphora: invalid UTF-8 at byte 3\n", 1},
        Case{"invalid UTF-8, cut off", Args({"-e", "--plain"}, "Ж\xD0"), "63",
             "glyphora: invalid UTF-8 at byte 2\n"
             "glyphora: 1 character has no code in windows-1252 and was written as 63\n",
             1},
        Case{"invalid UTF-8 for decoding", Args({"-d"}, "65 \xC0\x80"), "",
             "glyphora: invalid UTF-8 at byte 3\n", 1},
        Case{"invalid UTF-8 for the window", Args({"--show-input"}, "Hi \xC0\x80"), "",
             "glyphora: invalid UTF-8 at byte 3\n", 1},
        Case{"invalid UTF-8 in an argument", Args({"-e", "ok", "a\xED\xA0\x80"}), "",
             "glyphora: invalid UTF-8 at byte 1 of argument 3\n", 1}));

// Usage errors say what was wrong and where to look, and write nothing.
INSTANTIATE_TEST_SUITE_P(
    UsageErrors, Runs,
    testing::Values(
        Case{"unknown option", Args({"--bogus"}), "",
             "glyphora: Unknown option 'bogus'.\n" + kTryHelp, 2},
        Case{"two modes", Args({"-e", "-d"}), "",
             "glyphora: " + ExclusiveModes("and") + " exclude each other.\n" + kTryHelp, 2},
        Case{"show with a command-line mode", Args({"--show", "Hi", "-e"}), "",
             "glyphora: " + ExclusiveModes("and") + " exclude each other.\n" + kTryHelp, 2},
        Case{"show without its text", Args({"--show"}), "",
             "glyphora: Missing value after '--show'.\n" + kTryHelp, 2},
        Case{"plain without encode", Args({"--plain", "-t"}), "",
             "glyphora: --plain goes with --encode.\n" + kTryHelp, 2},
        Case{"an argument without a mode", Args({"-t", "x"}), "",
             "glyphora: Unexpected argument 'x'.\n" + kTryHelp, 2},
        Case{"an argument for the window", Args({"x"}), "",
             "glyphora: Unexpected argument 'x'.\n" + kTryHelp, 2},
        Case{"a code page without its name", Args({"-t", "-p"}), "",
             "glyphora: Missing value after '-p'.\n" + kTryHelp, 2},
        Case{"a code out of range", Args({"--describe", "256"}), "",
             "glyphora: --describe takes a code from 0 to 255, not '256'.\n" + kTryHelp, 2},
        Case{"a code that is no number", Args({"--describe", "A"}), "",
             "glyphora: --describe takes a code from 0 to 255, not 'A'.\n" + kTryHelp, 2},
        // Every option is given once at most, so that no value given is left unused.
        Case{"a code page given twice", Args({"-p", "cp866", "-p", "koi8-r", "-e", "Ж"}), "",
             "glyphora: --code-page is given more than once.\n" + kTryHelp, 2},
        Case{"a code page given by both its names",
             Args({"-p", "cp866", "--code-page=koi8-r", "-t"}), "",
             "glyphora: --code-page is given more than once.\n" + kTryHelp, 2},
        Case{"a mode given twice", Args({"-e", "A", "--encode", "B"}), "",
             "glyphora: --encode is given more than once.\n" + kTryHelp, 2},
        Case{"a switch given twice", Args({"--plain", "-e", "--plain", "A"}), "",
             "glyphora: --plain is given more than once.\n" + kTryHelp, 2},
        Case{"help given twice", Args({"-h", "--help"}), "",
             "glyphora: --help is given more than once.\n" + kTryHelp, 2},
        // A code page goes with the modes that run in one.
        Case{"a code page for the list of pages", Args({"--list-code-pages", "-p", "nosuchpage"}),
             "", "glyphora: --code-page does not go with --list-code-pages.\n" + kTryHelp, 2},
        Case{"a known code page for the list of pages", Args({"-p", "cp866", "--list-code-pages"}),
             "", "glyphora: --code-page does not go with --list-code-pages.\n" + kTryHelp, 2}));

// A refused page is named with the reason, for every mode and the window alike.
INSTANTIATE_TEST_SUITE_P(
    RefusedPages, Runs,
    testing::Values(
        Case{"unknown", Args({"-p", "no-such-page", "-t"}), "",
             "glyphora: unknown code page \"no-such-page\"; --list-code-pages shows the "
             "accepted ones\n",
             2},
        Case{"UTF-8", Args({"-e", "x", "-p", "utf-8"}), "",
             "glyphora: utf-8 is not a single-byte code page: byte 0xC2 is not a character on "
             "its own\n",
             2},
        Case{"CP932", Args({"-p", "CP932", "-d", "65"}), "",
             "glyphora: CP932 is not a single-byte code page: byte 0x81 is not a character on "
             "its own\n",
             2},
        Case{"GB18030", Args({"-p", "GB18030", "--describe", "65"}), "",
             "glyphora: GB18030 is not a single-byte code page: byte 0x81 is not a character "
             "on its own\n",
             2},
        Case{"IBM037", Args({"-p", "IBM037", "-t"}), "",
             "glyphora: IBM037 is not ASCII below 128: byte 0x04 is U+009C, not U+0004\n", 2},
        Case{"VISCII", Args({"-p", "VISCII", "-t"}), "",
             "glyphora: VISCII is not ASCII below 128: byte 0x02 is U+1EB2, not U+0002\n", 2},
        Case{"CP864", Args({"-p", "CP864", "-t"}), "",
             "glyphora: CP864 is not ASCII below 128: byte 0x25 is U+066A, not U+0025\n", 2},
        Case{"for the window", Args({"-p", "UTF-16"}), "",
             "glyphora: UTF-16 is not a single-byte code page: byte 0x00 is not a character on "
             "its own\n",
             2}));

TEST(Help, NamesEveryOptionOnStandardOutput) {
    for (const char* option : {"--help", "-h"}) {
        const Ran ran = RunProgram(Args({option}));
        EXPECT_EQ(ran.status, 0);
        EXPECT_EQ(ran.err, "");
        EXPECT_TRUE(ran.out.starts_with("Usage: glyphora [options]")) << ran.out;
        // The names are sought as the help prints them, with the short form and the value's
        // placeholder where there is one.
        for (const char* name :
             {"-h, --help", "-v, --version", "-p, --code-page <NAME>", "--list-code-pages",
              "-e, --encode", "--plain", "-d, --decode", "-t, --table", "--describe <CODE>"}) {
            EXPECT_NE(ran.out.find(name), std::string::npos) << name;
        }
    }
}

TEST(Table, HasEveryCodeWithItsFields) {
    const Ran ran = RunProgram(Args({"--table", "-p", "ibm866"}));
    // This check and the next are ASSERTs because the indexing below would read past the end of a
    // shorter list.
    ASSERT_EQ(ran.status, 0) << ran.err;
    const std::vector<std::string> lines = Lines(ran.out);
    ASSERT_EQ(lines.size(), 256U);
    // The line number is the code. Control characters stand by their names, so the line feed at
    // code 10 cannot break the row it is in.
    EXPECT_EQ(lines[0], "0\t0x00\tNUL\tU+0000\tNull (no character- нет данных)");
    EXPECT_EQ(lines[10], "10\t0x0A\tLF\tU+000A\tLine Feed (перевод строки)");
    EXPECT_EQ(lines[65], "65\t0x41\tA\tU+0041\tLatin capital letter A");
    // "127", "0x7F", "DEL" and "U+007F" with the three tabs between them make 3 + 4 + 3 + 6 + 3 =
    // 19 characters; the description after them is not compared.
    EXPECT_EQ(lines[127].substr(0, 19), "127\t0x7F\tDEL\tU+007F");
    EXPECT_EQ(lines[134], "134\t0x86\tЖ\tU+0416\tNational characters: simbol Ж");
    EXPECT_EQ(lines[255], "255\t0xFF\t\u00A0\tU+00A0\tNational characters: simbol \u00A0");
}

// The panel's own text, with a terminal's line breaks.
TEST(Describe, IsThePanelsTextForAnyCode) {
    const CodePage page = Opened("KOI8-R");
    const CharTable table = BuildCharTable(page, {});
    // The codes take both ends, a control character, a letter, the border between ASCII and the
    // page's own half at 127 and 128, and 246, which is Ж in KOI8-R.
    for (const int code : {0, 10, 65, 127, 128, 246, 255}) {
        std::string expected = Utf8(DescriptionText(table, static_cast<Code>(code)));
        // DescriptionText breaks lines with CR LF and the program with LF alone, so the CRs go;
        // the last line break is the program's own and is added below.
        std::erase(expected, '\r');
        const Ran ran = RunProgram(Args({"-p", "KOI8-R", "--describe", std::to_string(code)}));
        EXPECT_EQ(ran.out, expected + "\n") << code;
        EXPECT_EQ(ran.status, 0);
    }
}

TEST(ListCodePages, NamesEveryAcceptedPageAndMarksTheLocales) {
    std::vector<std::string> expected;
    for (const std::string& name : AcceptedCodePages()) {
        // Under ru_RU.UTF-8 the page of the locale is windows-1251; the mark belongs to the
        // listing and is not part of the name.
        expected.push_back(name == "windows-1251" ? name + " (locale)" : name);
    }
    const Ran ran = RunProgram(WithLocale("ru_RU.UTF-8", {"--list-code-pages"}));
    EXPECT_EQ(Lines(ran.out), expected);
    EXPECT_EQ(ran.status, 0);
    // Each listed name is accepted as it is written.
    const Ran table = RunProgram(Args({"-p", expected.back(), "-t"}));
    EXPECT_EQ(table.status, 0) << table.err;
}

// The characters of every code of every page there and back: the plain numbers, and the same
// characters again from them. All 256 codes decode, those without a character to U+FFFD,
// which are counted.
TEST(RoundTrip, EveryCodeOfEveryAcceptedPage) {
    std::string all;
    // Gives "0 1 2 … 255" and a line break: all codes as one number list.
    for (int code = 0; code < 256; ++code) {
        all += std::to_string(code) + (code < 255 ? " " : "\n");
    }
    const std::vector<std::string> pages = AcceptedCodePages();
    // An empty or very short list would let the loop below pass with little or nothing tested.
    ASSERT_GE(pages.size(), 40U);
    for (const std::string& name : pages) {
        const CodePage page = Opened(name);
        // chars and numbers hold just the codes that have a character and must turn into each
        // other; decodedAll holds a character for each of the 256 codes, defined or not.
        Text chars;
        Text decodedAll;
        std::string numbers;
        int undefined = 0;
        for (int code = 0; code < 256; ++code) {
            const char16_t ch = page.Chr(static_cast<Code>(code));
            decodedAll.push_back(ch);
            if (!page.Defined(static_cast<Code>(code))) {
                // An undefined code decodes to U+FFFD, which has no code to go back to, so it is
                // left out of the way there and back and only counted for the message.
                ++undefined;
                continue;
            }
            chars.push_back(ch);
            if (!numbers.empty()) {
                numbers += ' ';
            }
            numbers += std::to_string(code);
        }
        numbers += '\n';
        // The characters go in through standard input because the first of them is U+0000, which
        // would end a command-line argument.
        const Ran encoded = RunProgram(Args({"-p", name, "-e", "--plain"}, Utf8(chars)));
        EXPECT_EQ(encoded.out, numbers) << name;
        EXPECT_EQ(encoded.status, 0) << name << ": " << encoded.err;
        // The program's own output is the input here, and its final line break must not come back
        // as a character.
        const Ran decoded = RunProgram(Args({"-p", name, "-d"}, encoded.out));
        EXPECT_EQ(decoded.out, Utf8(chars)) << name;
        EXPECT_EQ(decoded.status, 0) << name << ": " << decoded.err;
        // Undefined codes do not stop the decoding: the output is complete, and the loss shows in
        // the status and the message.
        const Ran decodedAllCodes = RunProgram(Args({"-p", name, "-d"}, all));
        EXPECT_EQ(decodedAllCodes.out, Utf8(decodedAll)) << name;
        EXPECT_EQ(decodedAllCodes.status, undefined == 0 ? 0 : 1) << name;
        EXPECT_EQ(
            decodedAllCodes.err,
            undefined == 0 ? std::string()
            : undefined == 1
                ? "glyphora: 1 code has no character in " + name + " and was written as U+FFFD\n"
                : "glyphora: " + std::to_string(undefined) + " codes have no character in " + name +
                      " and were written as U+FFFD\n")
            << name;
    }
}

// A reader that goes away ends every mode quietly.
TEST(ClosedPipe, EndsQuietly) {
    // The long inputs make far more output than a pipe usually holds, so that the program is still
    // writing when the reader is gone: 8 MiB of x gives 32 MiB, as each letter becomes "120 ", and
    // 100000 y give over 1 MB of Chr terms. The short modes check that a small output meets the
    // closed pipe just as quietly.
    const std::vector<Call> runs = {
        Call{{"--table"}, {}, {"LC_ALL=C.UTF-8"}, true},
        Call{{"--help"}, {}, {"LC_ALL=C.UTF-8"}, true},
        Call{{"--version"}, {}, {"LC_ALL=C.UTF-8"}, true},
        Call{{"--describe", "65"}, {}, {"LC_ALL=C.UTF-8"}, true},
        Call{{"--list-code-pages"}, {}, {"LC_ALL=C.UTF-8"}, true},
        Call{{"-e", "--plain"}, std::string(8 << 20, 'x'), {"LC_ALL=C.UTF-8"}, true},
        Call{{"-d"}, std::string(1 << 20, '1'), {"LC_ALL=C.UTF-8"}, true},
        Call{{"-e", std::string(100000, 'y')}, {}, {"LC_ALL=C.UTF-8"}, true},
    };
    for (const Call& run : runs) {
        const Ran ran = RunProgram(run);
        EXPECT_EQ(ran.status, 0) << run.arguments[0];
        EXPECT_EQ(ran.err, "") << run.arguments[0];
    }
}

TEST(ClosedPipe, InAShellPipelineWritesTheFirstLine) {
    // A whole run gives the line to expect, so the test holds no copy of the table's text.
    const Ran ran = RunProgram(Args({"-t"}));
    const std::string command = std::string("'") + GLYPHORA_PROGRAM + "' -t | head -n 1";
    FILE* shell = popen(command.c_str(), "r");
    ASSERT_NE(shell, nullptr);
    char line[256] = {};
    ASSERT_NE(fgets(line, sizeof line, shell), nullptr);
    // pclose gives the status of the shell, which is that of head, the last command in the
    // pipeline.
    EXPECT_EQ(pclose(shell), 0);
    // fgets keeps the line break and Lines drops it, so it is put back.
    EXPECT_EQ(std::string(line), Lines(ran.out)[0] + "\n");
}

// Streamed in chunks: an offset far past the first chunk, and a character cut by the
// chunks' border that is read whole.
TEST(LargeInput, InvalidUtf8FarInAndCharactersAcrossChunks) {
    // 3 << 20 is 3145728, so the bad byte after the letters has just that offset.
    std::string input(3 << 20, 'a');
    input += "\x80";
    Ran ran = RunProgram(Args({"-e", "--plain"}, input));
    EXPECT_EQ(ran.err, "glyphora: invalid UTF-8 at byte 3145728\n");
    EXPECT_EQ(ran.status, 1);
    // Each a gives three characters, "97" and a blank, except the last, which has no blank after
    // it: 3145728 × 3 − 1 = 9437183. No final line break follows, because the run ended at the bad
    // byte.
    EXPECT_EQ(ran.out.size(), (3U << 20) * 3 - 1);

    // The three bytes of € fall differently around 1 MiB: one byte before it, two bytes before it,
    // or the whole character just past it.
    for (std::size_t before : {(1U << 20) - 1, (1U << 20) - 2, (1U << 20) + 1}) {
        std::string text(before, 'a');
        text += "€Ж";
        ran = RunProgram(Args({"-p", "windows-1251", "-e", "--plain"}, text));
        // In windows-1251 € is 136 and Ж is 198. A character cut in two would give other codes or
        // a message about invalid UTF-8.
        EXPECT_TRUE(ran.out.ends_with(" 97 136 198\n")) << before;
        EXPECT_EQ(ran.err, "") << before;
        EXPECT_EQ(ran.status, 0);
    }
}

// Builds inputs long enough to span several slices: 20000 times the 7 bytes of "72 105 " are
// 140000 bytes, the offset at which cases below expect the bad byte.
std::string Repeated(std::string_view text, std::size_t times) {
    std::string all;
    for (std::size_t i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

// Once a text read from standard input is known to be a list, its bytes are read as they
// are: characters other than ASCII, of every length, among the codes and cut wherever the
// slices end, drop out as in UTF-16; an ill-formed byte is found at its offset, after the
// codes before it; and a form that the first slice leaves open is decided in a later one.
INSTANTIATE_TEST_SUITE_P(
    ListsAcrossSlices, Runs,
    testing::Values(Case{"a number list with characters between",
                         Args({"-d"}, Repeated("72 Ж 105 € 33 😀 ", 15000) + "\n"),
                         Repeated("Hi!", 15000), "", 0},
                    Case{"a Chr list with characters between",
                         Args({"-d"}, Repeated("Chr(72) Ж& Chr(105) € ", 15000) + "Chr(33)\n"),
                         Repeated("Hi", 15000) + "!", "", 0},
                    Case{"readings that differ, a Chr list",
                         Args({"-d"}, Repeated("Chr(72) & Chr(-1) 😀 ", 15000) + "Chr(33)\n"),
                         Repeated(std::string("H\0", 2), 15000) + "!", "", 0},
                    Case{"readings that differ, a number list",
                         Args({"-d"}, Repeated("Chr(72) & Chr(-1) 😀 ", 15000) + "Chr(33) x\n"),
                         Repeated("H\x01", 15000) + "!", "", 0},
                    Case{"an ill-formed byte far into a list",
                         Args({"-d"}, Repeated("72 105 ", 20000) + "\xC0\x80 33"),
                         Repeated("Hi", 20000), "glyphora: invalid UTF-8 at byte 140000\n", 1},
                    Case{"a surrogate far into a list",
                         Args({"-d"}, Repeated("72 Ж 105 ", 20000) + "\xED\xA0\x80"),
                         Repeated("Hi", 20000), "glyphora: invalid UTF-8 at byte 200000\n", 1},
                    Case{"a list cut off in a character",
                         Args({"-d"}, Repeated("72 105 ", 20000) + "\xE2\x82"),
                         Repeated("Hi", 20000), "glyphora: invalid UTF-8 at byte 140000\n", 1},
                    Case{"an ill-formed byte far into a Chr list",
                         Args({"-d"}, Repeated("Chr(72) & ", 20000) + "\xFF"), Repeated("H", 19999),
                         "glyphora: invalid UTF-8 at byte 200000\n", 1},
                    Case{"a list after a slice of blanks",
                         Args({"-d"}, std::string(100000, ' ') + Repeated("72 Ж 105 ", 20000)),
                         Repeated("Hi", 20000), "", 0},
                    Case{"a long number after a slice of blanks",
                         Args({"-d"}, std::string(100000, ' ') + std::string(100000, '7') + " \n"),
                         "ÿ", "glyphora: 777777777777777777777777… is out of range, read as 255\n",
                         0},
                    Case{"a long number and a character",
                         Args({"-d"}, std::string(100000, '7') + "Ж"), "ÿ", "", 0}));

// 1 MiB of arguments in all, each as long as the system allows one to be.
TEST(LargeInput, OneMebibyteOfArguments) {
    std::vector<std::string> arguments = {"-e", "--plain"};
    // Each argument is 48 KiB, and the change of letter part of the way through makes a misplaced
    // or repeated piece show in the output.
    const std::string text = std::string(32 << 10, 'a') + std::string(16 << 10, 'b');
    for (int i = 0; i < 16; ++i) {
        arguments.push_back(text);
    }
    std::string line;
    for (const char c : text) {
        line += c == 'a' ? "97 " : "98 ";
    }
    // Each number was added with a blank; the last blank becomes the line break that ends an
    // argument's output.
    line.back() = '\n';
    Ran ran = RunProgram(Args(arguments));
    ASSERT_EQ(ran.status, 0) << ran.err;
    std::string expected;
    for (int i = 0; i < 16; ++i) {
        expected += line;
    }
    // EXPECT_TRUE keeps a failure short: EXPECT_EQ would print from both texts, of 49152 × 3 × 16
    // = 2359296 bytes each.
    EXPECT_TRUE(ran.out == expected) << "output of " << ran.out.size() << " bytes differs";

    arguments = {"-d"};
    // 65534 sevens, a blank and a 9 make 64 KiB, and sixteen of them 1 MiB. The long number is
    // read as 255, ÿ, and the 9 after it must still be read as a tab.
    const std::string codes = std::string((64 << 10) - 2, '7') + " 9";
    for (int i = 0; i < 16; ++i) {
        arguments.push_back(codes);
    }
    ran = RunProgram(Args(arguments));
    EXPECT_EQ(ran.out, [] {
        std::string all;
        for (int i = 0; i < 16; ++i) {
            all += "\xC3\xBF\t\n";
        }
        return all;
    }());
    EXPECT_EQ(ran.status, 0) << ran.err;
}

// Feeds 1 GiB of `block` repeated to the program and counts the output bytes that differ
// from the repeated `expected`: "misplaced" holds their count and the first one's offset.
struct Streamed {
    int status = -1;
    std::string err;
    // Doubles as the offset of the next output byte while the output comes in.
    std::size_t outBytes = 0;
    std::size_t misplaced = 0;
    // Has a meaning only when misplaced is not 0.
    std::size_t firstMisplaced = 0;
};

// Nothing is gathered here: the input is one block handed out again and again, and the output is
// checked as it arrives, against `expected` at the offset modulo its length. With "65 ", the byte
// at offset 4 must be 5, since 4 % 3 is 1.
Streamed StreamGibibyte(std::vector<std::string> arguments, const std::string& block,
                        std::string_view expected) {
    constexpr std::size_t kTotal = std::size_t{1} << 30;
    std::size_t given = 0;
    Streamed s;
    s.status = RunStreaming(
        Args(std::move(arguments)),
        [&]() -> std::string_view {
            // An empty view ends the input. The test is for equality, so the block's size must
            // divide 1 GiB; 1 MiB does, with 1024 blocks.
            if (given == kTotal) {
                return {};
            }
            given += block.size();
            // The view points into the caller's string, which lives until RunStreaming has
            // returned.
            return block;
        },
        [&](std::string_view bytes) {
            for (const char c : bytes) {
                // The count goes up only on a difference, since && stops before it otherwise, and
                // its old value is 0 just once, so the first offset is kept.
                if (c != expected[s.outBytes % expected.size()] && s.misplaced++ == 0) {
                    s.firstMisplaced = s.outBytes;
                }
                ++s.outBytes;
            }
        },
        s.err);
    return s;
}

// 1 GiB streamed through either way: the output comes as the input goes in, all of it.
TEST(LargeInput, OneGibibyteOfStandardInput) {
    constexpr std::size_t kTotal = std::size_t{1} << 30;
    const Streamed encoded = StreamGibibyte({"-e", "--plain"}, std::string(1 << 20, 'A'), "65 ");
    EXPECT_EQ(encoded.status, 0) << encoded.err;
    EXPECT_EQ(encoded.outBytes, kTotal * 3);
    // Only the final line break, where a blank would be.
    EXPECT_EQ(encoded.misplaced, 1U);
    EXPECT_EQ(encoded.firstMisplaced, kTotal * 3 - 1);

    // "65 66 " a quarter of a million times a block, whole pairs in every block.
    std::string codes;
    // Adds whole pairs while six more bytes fit: 174762 pairs, 1048572 bytes.
    while (codes.size() + 6 <= (1U << 20)) {
        codes += "65 66 ";
    }
    // Four blanks fill the block up to 1 MiB, so that its size divides 1 GiB and no number runs on
    // from one block into the next.
    codes.resize(1U << 20, ' ');
    const Streamed decoded = StreamGibibyte({"-d"}, codes, "AB");
    EXPECT_EQ(decoded.status, 0) << decoded.err;
    // 1024 blocks of 174762 pairs, each pair two characters, make 357912576 bytes.
    EXPECT_EQ(decoded.outBytes, kTotal / codes.size() * ((codes.size() / 6) * 2));
    // Decoding standard input adds no line break at the end, so not even the last byte differs.
    EXPECT_EQ(decoded.misplaced, 0U);
}

}  // namespace
}  // namespace glyphora::test
