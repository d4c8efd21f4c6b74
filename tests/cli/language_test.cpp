// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line in the user's language: help, usage errors, refusals and the notes on
// standard error read in Russian under a Russian setting and in English otherwise, while
// the output and the exit statuses are the same in every language.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exclusive_modes.h"
#include "run_program.h"

namespace glyphora::test {
namespace {

using Environment = std::vector<std::string>;

// Russian set in each of the ways a desktop sets it, with the number settings left alone.
const std::vector<Environment> kRussian = {
    {"LANGUAGE=ru", "LC_ALL=C.UTF-8"},
    {"LANG=C.UTF-8", "LC_MESSAGES=ru_RU.UTF-8"},
    {"LC_ALL=ru_RU.UTF-8"},
};
// English, the language of the texts, and a language without a catalogue of its own.
const std::vector<Environment> kEnglish = {
    {"LC_ALL=C"},
    {"LC_ALL=en_US.UTF-8"},
    {"LANGUAGE=en_GB:ru", "LC_ALL=ru_RU.UTF-8"},
    {"LANGUAGE=de", "LC_ALL=de_DE.UTF-8"},
};

// Leaves Call's program at its default, so a test of another executable fills in a Call by hand,
// as the search service's test does.
Ran RunIn(const Environment& environment, std::vector<std::string> arguments,
          std::string input = {}) {
    return RunProgram(Call{std::move(arguments), std::move(input), environment});
}

// Each setting ends in a space, which also parts the list from the argument streamed after it in a
// failure message.
std::string Shown(const Environment& environment) {
    std::string shown;
    for (const std::string& setting : environment) {
        shown += setting + ' ';
    }
    return shown;
}

// One call and what it must say. Both texts are the whole of standard error, line breaks included;
// the status is one field because the language must not change it.
struct Said {
    std::vector<std::string> arguments;
    std::string input;
    std::string english;  // standard error
    std::string russian;
    int status;
};

// Defined ahead of kSaid, which is built from both texts: variables of one file are initialized
// from top to bottom, so a later place would add strings not yet constructed.
const std::string kTryHelp = "Try 'glyphora --help' for more information.\n";
const std::string kTryHelpRussian = "Подробности — по команде «glyphora --help».\n";

// Usage errors and refused pages end with status 2, invalid UTF-8 with 1, a code brought into
// range with 0; only the usage errors add the hint about --help. Bytes count from 0, so "a\xff"
// fails at byte 1, while arguments count from 1 with the options included: in -d x \xc3 the bad
// one is argument 3.
const std::vector<Said> kSaid = {
    {{"--bogus"},
     "",
     "glyphora: Unknown option 'bogus'.\n" + kTryHelp,
     "glyphora: Неизвестный параметр «bogus».\n" + kTryHelpRussian,
     2},
    {{"-e", "-t"},
     "",
     "glyphora: " + ExclusiveModes("and") + " exclude each other.\n" + kTryHelp,
     "glyphora: " + ExclusiveModes("и") + " несовместимы друг с другом.\n" + kTryHelpRussian,
     2},
    {{"--describe", "256"},
     "",
     "glyphora: --describe takes a code from 0 to 255, not '256'.\n" + kTryHelp,
     "glyphora: --describe принимает код от 0 до 255, а не «256».\n" + kTryHelpRussian,
     2},
    {{"-d", "--plain"},
     "",
     "glyphora: --plain goes with --encode.\n" + kTryHelp,
     "glyphora: --plain используется только вместе с --encode.\n" + kTryHelpRussian,
     2},
    {{"-a"},
     "",
     "glyphora: --all-pages goes with --encode, --decode or --repair.\n" + kTryHelp,
     "glyphora: --all-pages используется только вместе с --encode, --decode или --repair.\n" +
         kTryHelpRussian,
     2},
    {{"-p", "no-such-page", "-t"},
     "",
     "glyphora: unknown code page \"no-such-page\"; --list-code-pages shows the accepted "
     "ones\n",
     "glyphora: неизвестная кодовая страница «no-such-page»; допустимые выводит "
     "--list-code-pages\n",
     2},
    {{"-p", "UTF-8", "-e", "x"},
     "",
     "glyphora: UTF-8 is not a single-byte code page: byte 0xC2 is not a character on its "
     "own\n",
     "glyphora: UTF-8 — не однобайтовая кодовая страница: байт 0xC2 не является отдельным "
     "символом\n",
     2},
    {{"-p", "IBM037", "-t"},
     "",
     "glyphora: IBM037 is not ASCII below 128: byte 0x04 is U+009C, not U+0004\n",
     "glyphora: IBM037 не совпадает с ASCII в кодах до 128: байт 0x04 означает U+009C, а не "
     "U+0004\n",
     2},
    {{"-p", "MAC-IS", "-t"},
     "",
     "glyphora: MAC-IS is not usable here: this system's table for it lacks the Icelandic "
     "letters Ð, ð, Ý and ý\n",
     "glyphora: MAC-IS здесь не годится: в её таблице в этой системе нет исландских букв Ð, "
     "ð, Ý и ý\n",
     2},
    // The window's page is refused the same way, before any window opens.
    {{"-p", "UTF-16"},
     "",
     "glyphora: UTF-16 is not a single-byte code page: byte 0x00 is not a character on its "
     "own\n",
     "glyphora: UTF-16 — не однобайтовая кодовая страница: байт 0x00 не является отдельным "
     "символом\n",
     2},
    {{"-p", "windows-1251", "-e", "--plain"},
     "a\xff",
     "glyphora: invalid UTF-8 at byte 1\n",
     "glyphora: недопустимая последовательность UTF-8 в байте 1\n",
     1},
    {{"-d", "x", "\xc3"},
     "",
     "glyphora: invalid UTF-8 at byte 0 of argument 3\n",
     "glyphora: недопустимая последовательность UTF-8 в байте 0 аргумента 3\n",
     1},
    {{"-p", "windows-1251", "-d", "--", "-300"},
     "",
     "glyphora: -300 is out of range, read as 255\n",
     "glyphora: -300 вне допустимого диапазона, прочитано как 255\n",
     0},
};

// Runs each row once per setting, so seven times with the lists above: four English, three
// Russian. Standard output is not compared here.
TEST(Language, MessagesReadInTheUsersLanguage) {
    for (const Said& said : kSaid) {
        // Each pair ties a list of settings to a pointer to the member of Said that holds its
        // text, so one loop body serves both languages. Both pairs must have the same type for the
        // braced list to be deduced.
        for (const auto& [environments, expected] :
             {std::pair{kEnglish, &Said::english}, std::pair{kRussian, &Said::russian}}) {
            for (const Environment& environment : environments) {
                const Ran ran = RunIn(environment, said.arguments, said.input);
                // Each row needs at least one argument, because the failure message reads
                // arguments[0].
                EXPECT_EQ(ran.err, said.*expected) << Shown(environment) << said.arguments[0];
                EXPECT_EQ(ran.status, said.status) << Shown(environment) << said.arguments[0];
            }
        }
    }
}

// The search service says why it cannot serve in the user's language, too.
TEST(Language, TheSearchServiceSaysWhyInTheUsersLanguage) {
    // D-Bus's library refuses the address in English, whatever the language.
    const std::string refused = ": In D-Bus address, character '\\033' should have been escaped\n";
    for (const auto& [environments, expected] :
         {std::pair{kEnglish, "glyphora: cannot reach the session bus" + refused},
          std::pair{kRussian, "glyphora: не удалось подключиться к сеансовой шине" + refused}}) {
        // A copy, because the elements of a braced list are const and the address has to be added
        // for this run alone.
        for (Environment environment : environments) {
            // The address holds a raw escape byte, 0x1B, which is 33 in octal, and the library's
            // message spells it that way. The expected text therefore has a backslash and three
            // digits where the address has one byte.
            environment.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=/run/\x1b[31mbus");
            Call call;
            call.environment = environment;
            call.program = GLYPHORA_SEARCH_SERVICE;
            const Ran ran = RunProgram(call);
            EXPECT_EQ(ran.err, expected) << Shown(environment);
            EXPECT_EQ(ran.status, 1) << Shown(environment);
        }
    }
}

// Russian has three plural forms, chosen by the last digits; English two.
TEST(Language, CountsTakeTheirPluralForms) {
    struct Count {
        int characters;
        const char* english;
        const char* russian;
    };
    // Each Russian form comes twice: 1 and 21 take the singular, 2 and 22 the form for few, 5 and
    // 11 the form for many. 11 guards the exception, as it ends in 1 yet is not singular; 21 parts
    // the languages, being singular in Russian and plural in English.
    for (const Count& count : {
             Count{1, "1 character has no code in windows-1251 and was written as 63",
                   "1 символ не имеет кода в windows-1251 и записан как 63"},
             Count{2, "2 characters have no code in windows-1251 and were written as 63",
                   "2 символа не имеют кода в windows-1251 и записаны как 63"},
             Count{5, "5 characters have no code in windows-1251 and were written as 63",
                   "5 символов не имеют кода в windows-1251 и записаны как 63"},
             Count{11, "11 characters have no code in windows-1251 and were written as 63",
                   "11 символов не имеют кода в windows-1251 и записаны как 63"},
             Count{21, "21 characters have no code in windows-1251 and were written as 63",
                   "21 символ не имеет кода в windows-1251 и записан как 63"},
             Count{22, "22 characters have no code in windows-1251 and were written as 63",
                   "22 символа не имеют кода в windows-1251 и записаны как 63"},
         }) {
        // windows-1251 has no ä, so n copies of it in one argument yield one note that counts n.
        std::string text;
        for (int i = 0; i < count.characters; ++i) {
            text += "ä";
        }
        for (const auto& [environment, expected] :
             {std::pair{kEnglish[0], count.english}, std::pair{kRussian[0], count.russian}}) {
            const Ran ran = RunIn(environment, {"-p", "windows-1251", "-e", text});
            EXPECT_EQ(ran.err, "glyphora: " + std::string(expected) + "\n") << Shown(environment);
            // A character written as 63 gives status 1, unlike the code out of range in kSaid,
            // which gives 0.
            EXPECT_EQ(ran.status, 1);
        }
    }
}

// Compares the opening and a few whole lines, so options can be added to the help without touching
// this test.
TEST(Language, HelpReadsInTheUsersLanguage) {
    for (const Environment& environment : kEnglish) {
        const Ran ran = RunIn(environment, {"--help"});
        EXPECT_EQ(ran.status, 0);
        EXPECT_TRUE(
            ran.out.starts_with("Usage: glyphora [options] [TEXT...|CODES...]\n"
                                "Converts between characters and their single-byte "
                                "codes (0 to 255).\nWith no option, opens the window.\n"))
            << Shown(environment) << ran.out;
        EXPECT_NE(ran.out.find("  -h, --help              Show this help and exit.\n"),
                  std::string::npos)
            << ran.out;
    }
    for (const Environment& environment : kRussian) {
        const Ran ran = RunIn(environment, {"--help"});
        EXPECT_EQ(ran.status, 0);
        EXPECT_TRUE(
            ran.out.starts_with("Использование: glyphora [параметры] [TEXT...|CODES...]\n"
                                "Преобразует символы в их однобайтовые коды (от 0 до "
                                "255) и обратно.\nБез параметров открывает окно.\n"))
            << Shown(environment) << ran.out;
        // Option names and the words CODE, TEXT and CODES stay untranslated. The pieces of a
        // literal join into one line, so a line break inside a description fails too.
        for (const char* line : {"  -h, --help              Показать эту справку и выйти.\n",
                                 "  --describe <CODE>       Вывести описание кода CODE (от 0 до "
                                 "255).\n",
                                 "  TEXT|CODES              Текст для --encode или коды для "
                                 "--decode.\n"}) {
            EXPECT_NE(ran.out.find(line), std::string::npos) << Shown(environment) << ran.out;
        }
    }
}

// The help wraps its lines where a reader expects: never inside an example in quotes, nor
// before a dash.
TEST(Language, HelpWrapsWhereAReaderExpects) {
    // Splits at line breaks and drops them: "a\nb\n" gives "a" and "b", with no empty line at the
    // end. If the last line has no break, end is npos and substr cuts the huge length to what is
    // left.
    const auto lines = [](const std::string& text) {
        std::vector<std::string> split;
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = text.find('\n', start);
            split.push_back(text.substr(start, end - start));
            start = end == std::string::npos ? text.size() : end + 1;
        }
        return split;
    };
    // Counts the places of mark without overlap, stepping over its full length in bytes, as «
    // takes two in UTF-8. mark must not be empty, or the search would stand still.
    const auto count = [](const std::string& line, const std::string& mark) {
        int found = 0;
        for (std::size_t at = line.find(mark); at != std::string::npos;
             at = line.find(mark, at + mark.size())) {
            ++found;
        }
        return found;
    };
    // What a terminal of 80 columns shows without breaking a word: characters, not bytes.
    const auto columns = [](const std::string& line) {
        // In UTF-8 each byte after a character's first has the form 10xxxxxx; leaving those out
        // counts characters. A long dash is E2 80 94 and counts as 1.
        return std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
    };
    for (const std::string& line : lines(RunIn(kEnglish.front(), {"--help"}).out)) {
        // An example broken across two lines would leave one quote on each, an odd count.
        EXPECT_EQ(count(line, "\"") % 2, 0) << line;
        EXPECT_LE(columns(line), 80) << line;
    }
    for (const std::string& line : lines(RunIn(kRussian.front(), {"--help"}).out)) {
        // Opening and closing marks differ here, so a quotation split between lines shows as
        // unequal counts.
        EXPECT_EQ(count(line, "«"), count(line, "»")) << line;
        EXPECT_LE(columns(line), 80) << line;
        // A dash belongs to the word before it: a Russian line never starts with one.
        const std::size_t text = std::min(line.find_first_not_of(' '), line.size());
        // On a blank line find_first_not_of gives npos, which min turned into the line's length;
        // substr then gives an empty string, where npos would throw.
        EXPECT_FALSE(line.substr(text).starts_with("—")) << line;
    }
}

// Scripts read the output, so it is the same byte for byte whatever the language, but for
// the words of codes that their page leaves undefined, which windows-1251 has none of.
TEST(Language, OutputIsTheSameInEveryLanguage) {
    struct Run {
        std::vector<std::string> arguments;
        std::string input;
    };
    // The rows go both ways, from arguments and from standard input, and some also write a note to
    // standard error. 198 243 234 are the codes of Жук, 72 105 those of Hi. --list-code-pages
    // marks the locale's page, so its row relies on settings that leave the character setting
    // alone.
    const std::vector<Run> runs = {
        {{"-p", "windows-1251", "-e", "Жук", "Hi"}, ""},
        {{"-p", "windows-1251", "-e", "--plain"}, "Жук\nHi\n"},
        {{"-p", "windows-1251", "-e", "ä€"}, ""},
        {{"-p", "windows-1251", "-d", "198 243 234", "Chr(72) & Chr(105)", "--", "-300"}, ""},
        {{"-p", "windows-1251", "-d"}, "72 105 10 198"},
        {{"-p", "windows-1251", "-t"}, ""},
        {{"-p", "KOI8-R", "--describe", "10"}, ""},
        {{"--list-code-pages"}, ""},
        {{"--version"}, ""},
    };
    // Russian without a Russian locale's code page and number settings, which change more
    // than the language.
    const std::vector<Environment> russian = {kRussian[0], kRussian[1]};
    for (const Run& run : runs) {
        const Ran english = RunIn(kEnglish[0], run.arguments, run.input);
        // Two runs that both print nothing would compare equal and prove nothing, so an empty
        // output ends the test at once.
        ASSERT_FALSE(english.out.empty()) << run.arguments[0];
        for (const Environment& environment : russian) {
            const Ran ran = RunIn(environment, run.arguments, run.input);
            // Standard error is left out, as its notes are translated.
            EXPECT_EQ(ran.out, english.out) << Shown(environment) << run.arguments[0];
            EXPECT_EQ(ran.status, english.status) << Shown(environment) << run.arguments[0];
        }
    }
}

}  // namespace
}  // namespace glyphora::test
