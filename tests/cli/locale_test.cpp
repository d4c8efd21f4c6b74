// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program where the locale is not a UTF-8 one the system has: the C locale of cron,
// containers, `env -i` and ssh, and locale names that are not generated. Standard error
// holds exactly what the program says, nothing of Qt's, and the code page is
// still chosen by the locale's name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_program.h"

namespace glyphora::test {
namespace {

struct Setting {
    std::vector<std::string> environment;
    std::string page;     // the one --list-code-pages marks as the locale's
    std::string code254;  // the character of code 254 in it
    bool russian;         // the language of the messages
};

const std::string kThorn = "þ";
const std::string kOmegaTonos = "ώ";
const std::string kYu = "ю";

// el_GR.UTF-8 and ru_RU.KOI8-R are names the test's set-up does not generate; the C
// library then stays in the C locale.
const std::vector<Setting> kSettings = {
    {{}, "windows-1252", kThorn, false},
    {{"LANG=C"}, "windows-1252", kThorn, false},
    {{"LC_ALL=POSIX", "LANG=ru_RU.UTF-8"}, "windows-1252", kThorn, false},
    {{"LANG=el_GR.UTF-8"}, "windows-1253", kOmegaTonos, false},
    {{"LANG=ru_RU.KOI8-R"}, "windows-1251", kYu, true},
    // The page follows the character setting, the messages their own.
    {{"LC_CTYPE=C", "LANG=ru_RU.UTF-8"}, "windows-1252", kThorn, true},
};

struct Said {
    std::vector<std::string> arguments;
    std::string out;
    std::string english;  // standard error
    std::string russian;
    int status;
};

const std::vector<Said> kSaid = {
    {{"-e", "Hi"}, "Chr(72) & Chr(105)\n", "", "", 0},
    // "@" stands for the character of code 254.
    {{"-d", "--", "-254"},
     "@\n",
     "glyphora: -254 is out of range, read as 254\n",
     "glyphora: -254 вне допустимого диапазона, прочитано как 254\n",
     0},
    {{"--bogus"},
     "",
     "glyphora: Unknown option 'bogus'.\nTry 'glyphora --help' for more information.\n",
     "glyphora: Неизвестный параметр «bogus».\nПодробности — по команде «glyphora --help».\n",
     2},
    // The window's module is loaded, and says in its own words that it cannot open.
    {{},
     "",
     "glyphora: no display available (DISPLAY and WAYLAND_DISPLAY are not set)\n",
     "glyphora: нет доступного дисплея (не заданы DISPLAY и WAYLAND_DISPLAY)\n",
     1},
};

std::string Shown(const std::vector<std::string>& environment) {
    std::string shown = "env -i";
    for (const std::string& setting : environment) {
        shown += ' ' + setting;
    }
    return shown;
}

TEST(Locale, StandardErrorHoldsOnlyWhatTheProgramSays) {
    for (const Setting& setting : kSettings) {
        for (const Said& said : kSaid) {
            const Ran ran = RunProgram(Call{said.arguments, {}, setting.environment});
            const std::string& err = setting.russian ? said.russian : said.english;
            std::string out = said.out;
            if (const std::size_t at = out.find('@'); at != std::string::npos) {
                out.replace(at, 1, setting.code254);
            }
            const std::string call = Shown(setting.environment) + " glyphora" +
                                     (said.arguments.empty() ? "" : " " + said.arguments[0]);
            EXPECT_EQ(ran.err, err) << call;
            EXPECT_EQ(ran.out, out) << call;
            EXPECT_EQ(ran.status, said.status) << call;
        }
    }
}

TEST(Locale, CodePageFollowsTheLocalesName) {
    for (const Setting& setting : kSettings) {
        const Ran ran = RunProgram(Call{{"--list-code-pages"}, {}, setting.environment});
        EXPECT_NE(("\n" + ran.out).find("\n" + setting.page + " (locale)\n"), std::string::npos)
            << Shown(setting.environment);
        EXPECT_EQ(ran.err, "") << Shown(setting.environment);
        EXPECT_EQ(ran.status, 0);
    }
}

}  // namespace
}  // namespace glyphora::test
