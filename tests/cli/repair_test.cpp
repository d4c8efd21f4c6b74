// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// --repair: garbled text read back through the pair of pages that garbled it, through the
// real program.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cases.h"

namespace glyphora::test {
namespace {

std::string Note(const char* written, const char* read) {
    return std::string("glyphora: written in ") + written + ", read as " + read + "\n";
}

const std::string kAsItIs = "glyphora: the text reads best as it is\n";

// Each garbled text, as another program showed it, with the text that was written.
struct Garbled {
    const char* garbled;
    const char* written;
    const char* writtenIn;
    const char* readAs;
};

constexpr Garbled kGarbled[] = {
    {"Ïðèâåò", "Привет", "windows-1251", "windows-1252"},
    {"РїСЂРёРІРµС‚", "привет", "UTF-8", "windows-1251"},
    {"Ð¿Ñ€Ð¸Ð²ÐµÑ‚", "привет", "UTF-8", "windows-1252"},
    {"ðÒÉ×ÅÔ", "Привет", "KOI8-R", "windows-1252"},
    {"╧ЁштхЄ", "Привет", "windows-1251", "CP866"},
    {"Å»Ã³Å‚w", "Żółw", "UTF-8", "windows-1252"},
    {"Ïðèâåò, êàê äåëà?", "Привет, как дела?", "windows-1251", "windows-1252"},
    {"РџСЂРёРІРµС‚, РєР°Рє РґРµР»Р°?", "Привет, как дела?", "UTF-8", "windows-1251"},
    {"ÐŸÑ€Ð¸Ð²ÐµÑ‚, ÐºÐ°Ðº Ð´ÐµÐ»Ð°?", "Привет, как дела?", "UTF-8", "windows-1252"},
    {"╧ЁштхЄ, ъръ фхыр?", "Привет, как дела?", "windows-1251", "CP866"},
    {"дПВТЙК ДЕОШ, ДТХЦЕ", "Добрий день, друже", "KOI8-R", "windows-1251"},
    // The other way: Latin letters read as Cyrillic and Greek.
    {"Їуіw pіywa w wodzie", "Żółw pływa w wodzie", "windows-1250", "windows-1251"},
    {"GrьЯe aus Kцln", "Grüße aus Köln", "windows-1252", "windows-1251"},
    {"GrГјГџe aus KГ¶ln", "Grüße aus Köln", "UTF-8", "windows-1251"},
    {"ÊáëçìÝñá êüóìå", "Καλημέρα κόσμε", "windows-1253", "windows-1252"},
    {"Pýˇliç §luśouźkě k…ĺ", "Příliš žluťoučký kůň", "CP852", "windows-1250"},
    {"€a co–te trŠs cher", "Ça coûte très cher", "CP437", "windows-1252"},
    // Neighbouring pages, which differ from the text in a letter or a sign: told apart by
    // case inside a word, a known word's beginning, marks that close or open nothing.
    {"LÜschen der Datei fehlgeschlagen", "Löschen der Datei fehlgeschlagen", "MACINTOSH", "CP437"},
    {"Convertir a minЗsculas", "Convertir a minúsculas", "windows-1252", "KOI8-R"},
    {"PovolenИ volby:", "Povolené volby:", "windows-1252", "KOI8-R"},
    {"%s: fallѓ al abrir el archivo", "%s: falló al abrir el archivo", "windows-1252",
     "ISO-8859-5"},
    {"…crit par %s.", "Écrit par %s.", "windows-1252", "MACINTOSH"},
    {"Copie de %s … %s", "Copie de %s à %s", "CP437", "windows-1252"},
};

// Texts that read best as they are: every script and language of the model, none.
constexpr const char* kFine[] = {
    "привет",
    "Привет, как дела?",
    "Добрий день, друже",
    "Hello, world",
    "Grüße aus Köln",
    "Ça coûte très cher",
    "Příliš žluťoučký kůň",
    "Żółw pływa w wodzie",
    "Çok güzel bir gün",
    "Καλημέρα κόσμε",
    "12:30 — 3 × 4",
    "",
};

std::vector<Case> RepairCases() {
    std::vector<Case> cases;
    for (const Garbled& g : kGarbled) {
        const std::string note = Note(g.writtenIn, g.readAs);
        cases.push_back(
            {g.garbled, Args({"-r", g.garbled}), std::string(g.written) + "\n", note, 0});
        // A file is repaired as it is, without a line break added.
        cases.push_back({g.garbled, Args({"--repair"}, std::string(g.garbled) + "\n"),
                         std::string(g.written) + "\n", note, 0});
    }
    for (const char* fine : kFine) {
        cases.push_back({fine, Args({"-r", fine}), std::string(fine) + "\n", kAsItIs, 1});
        cases.push_back({fine, Args({"-r"}, fine), fine, kAsItIs, 1});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Repair, Runs, testing::ValuesIn(RepairCases()));

INSTANTIATE_TEST_SUITE_P(
    RepairEdges, Runs,
    testing::Values(
        Case{"each text on a line, one staying", Args({"-r", "Ïðèâåò", "Hello", "ðÒÉ×ÅÔ"}),
             "Привет\nHello\nПривет\n",
             Note("windows-1251", "windows-1252") + kAsItIs + Note("KOI8-R", "windows-1252"), 1},
        Case{"a text no page can hold", Args({"-r", "Ж😀"}), "Ж😀\n",
             "glyphora: no code page has a code for every character of the text\n", 1},
        Case{"invalid UTF-8", Args({"-r"}, "Ïðè\xff"), "", "glyphora: invalid UTF-8 at byte 6\n",
             1},
        Case{"no reading better", Args({"-a", "-r"}, "Hello"), "", kAsItIs, 1},
        Case{"one text at most with --all-pages", Args({"-a", "-r", "a", "b"}), "",
             "glyphora: Unexpected argument 'b'.\nTry 'glyphora --help' for more information.\n",
             2}));

// Every reading better than the text as it is, a line each, the best first and each reading
// once.
TEST(RepairAllPages, ListsTheReadingsBetterThanTheText) {
    for (const Call& call : {Args({"-a", "-r", "Ïðèâåò, êàê äåëà?"}),
                             Args({"-r", "--all-pages"}, "Ïðèâåò, êàê äåëà?")}) {
        const Ran ran = RunProgram(call);
        EXPECT_TRUE(ran.out.starts_with("windows-1251\twindows-1252\tПривет, как дела?\n"))
            << ran.out;
        std::set<std::string> readings;
        std::size_t lines = 0;
        for (std::size_t start = 0; start < ran.out.size(); ++lines) {
            const std::size_t end = ran.out.find('\n', start);
            const std::string line = ran.out.substr(start, end - start);
            start = end + 1;
            const std::size_t tab = line.find('\t');
            const std::size_t second = line.find('\t', tab + 1);
            ASSERT_NE(second, std::string::npos) << line;
            readings.insert(line.substr(second + 1));
        }
        EXPECT_GT(lines, 1U);
        EXPECT_EQ(readings.size(), lines);
        EXPECT_EQ(readings.count("Ïðèâåò, êàê äåëà?"), 0U);
        EXPECT_EQ(ran.err, "");
        EXPECT_EQ(ran.status, 0);
    }
}

// A long text: the pair is chosen from its beginning and the rest read back as it comes.
TEST(RepairLongInput, ReadsTheWholeThroughThePairOfItsBeginning) {
    std::string garbled;
    std::string written;
    for (int i = 0; i < 20000; ++i) {
        garbled += "ÐŸÑ€Ð¸Ð²ÐµÑ‚, ÐºÐ°Ðº Ð´ÐµÐ»Ð°?\n";
        written += "Привет, как дела?\n";
    }
    const Ran ran = RunProgram(Args({"-r"}, garbled));
    EXPECT_EQ(ran.out, written);
    EXPECT_EQ(ran.err, Note("UTF-8", "windows-1252"));
    EXPECT_EQ(ran.status, 0);
}

TEST(RepairLongInput, KeepsWhatThePairOfItsBeginningCannotRead) {
    std::string garbled;
    std::string written;
    for (int i = 0; i < 20000; ++i) {
        garbled += "Ïðèâåò, êàê äåëà?\n";
        written += "Привет, как дела?\n";
    }
    const Ran ran = RunProgram(Args({"-r"}, garbled + "Ж"));
    EXPECT_EQ(ran.out, written + "Ж");
    EXPECT_EQ(ran.err, Note("windows-1251", "windows-1252") +
                           "glyphora: 1 character has no code in windows-1252 and was kept "
                           "as it is\n");
    EXPECT_EQ(ran.status, 1);
}

}  // namespace
}  // namespace glyphora::test
