// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The letter model's build from hunspell's word lists.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "repair/model/word_lists.h"

namespace glyphora::repair::model {
namespace {

// Takes small handwritten dictionaries through the steps that lead to a letter model: finding the
// encoding, decoding the bytes, splitting lines into words, building the tables and printing them
// as C++ source. Each step is tested alone on input made for it, so a failure points to one step.
// These tests call the functions in-process and therefore need the fixture's character locale for
// case mapping. The last tests instead run the generator as a separate command and look only at
// its exit status and the source it writes, so they do without the fixture.
class WordLists : public testing::Test {
  protected:
    // The generator's own locale, whose case tables are Unicode's.
    void SetUp() override { ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr); }
    // The locale belongs to the whole process, so it goes back to "C", the one every C++ program
    // starts in, before other tests run.
    void TearDown() override { std::setlocale(LC_CTYPE, "C"); }
};

TEST_F(WordLists, TheAffixFileNamesTheEncoding) {
    // The name ends before the carriage return, and a tab separates as well as a blank does;
    // without a SET line the answer is ISO8859-1.
    EXPECT_EQ(DictionaryEncoding("# words\nSET ISO8859-2\r\nTRY abc\n"), "ISO8859-2");
    EXPECT_EQ(DictionaryEncoding("SET\tUTF-8"), "UTF-8");
    EXPECT_EQ(DictionaryEncoding("TRY abc\n"), "ISO8859-1");
}

TEST_F(WordLists, ListsAreReadInTheirEncoding) {
    EXPECT_EQ(DecodeList("\xBF\xF3\xB3w", "ISO8859-2"), U"żółw");
    EXPECT_EQ(DecodeList("\xEB\xE1\xEB\xE9", "ISO8859-7"), U"λαλι");
    // The byte FF occurs nowhere in UTF-8, so the list as a whole gives nothing, the same answer
    // as for an unknown encoding.
    EXPECT_EQ(DecodeList("\xFF", "UTF-8"), std::nullopt);
    EXPECT_EQ(DecodeList("a", "NO-SUCH-ENCODING"), std::nullopt);
}

TEST_F(WordLists, WordsLoseFlagsCaseAndSigns) {
    const std::u32string dic =
        U"5\nМосква/AB\nl'été\tpo:nom\n1er/--\n\tnote\n# comment\nİstanbul\nДОМ\n";
    // The count line, the indented line and the comment give no word. The apostrophe splits its
    // line in two, so six words come from five lines.
    const std::vector<std::u32string> expected = {U"москва", U"l",        U"été",
                                                  U"er",     U"istanbul", U"дом"};
    EXPECT_EQ(DictionaryWords(dic), expected);
    std::vector<bool> capitalized;
    DictionaryWords(dic, &capitalized);
    // One flag for each word, in the same order; a word all in capitals counts as capitalized too.
    EXPECT_EQ(capitalized, (std::vector<bool>{true, false, false, false, true, true}));
}

TEST_F(WordLists, TablesHoldTheAlphabetsCapitalsAndCosts) {
    // 3000 to 1 makes the order of the costs below certain without fixing their values.
    std::vector<std::u32string> words(3000, U"ab");
    words.push_back(U"ba");
    const ModelTables tables = BuildTables({{"xx", 0, words}, {"yy", 2, {U"да"}}});
    ASSERT_EQ(tables.alphabets.size(), kScripts.size());
    EXPECT_EQ(tables.alphabets[0], U"ab");
    EXPECT_EQ(tables.alphabets[1], U"");
    EXPECT_EQ(tables.alphabets[2], U"ад");
    // Row the letter before (0: a word's start), column the one after (0: its end).
    const std::vector<std::uint8_t>& costs = tables.languages[0].costs;
    // Two letters and the word boundary make a table of 3 by 3, stored row by row: b after a is at
    // 1 * 3 + 2 = 5.
    ASSERT_EQ(costs.size(), 9U);
    EXPECT_LT(costs[0 * 3 + 1], costs[0 * 3 + 2]);  // words start with a, seldom with b
    EXPECT_LT(costs[1 * 3 + 2], costs[1 * 3 + 1]);  // a is followed by b, never by a
    EXPECT_LT(costs[2 * 3 + 0], costs[2 * 3 + 1]);  // b ends words
    const auto form = [&](char32_t ch) {
        for (const ModelLetter& f : tables.forms) {
            if (f.ch == ch) {
                return std::optional(f);
            }
        }
        return std::optional<ModelLetter>();
    };
    ASSERT_TRUE(form(U'B'));
    // Indices count from 1, since 0 is the word boundary; capital and small letter share one.
    EXPECT_EQ(form(U'B')->index, 2);
    EXPECT_TRUE(form(U'B')->upper);
    ASSERT_TRUE(form(U'Д'));
    EXPECT_EQ(form(U'Д')->script, 2);
    EXPECT_EQ(form(U'Д')->index, 2);
    EXPECT_FALSE(form(U'c'));
}

TEST_F(WordLists, TheSourceDefinesTheModel) {
    const ModelTables tables = BuildTables({{"xx", 0, {U"ab"}}});
    std::ostringstream source;
    WriteSource(tables, "xx.dic", source);
    EXPECT_NE(source.str().find("from xx.dic"), std::string::npos);
    EXPECT_NE(source.str().find("kCosts_xx[]"), std::string::npos);
    EXPECT_NE(source.str().find("{0x41, 0, 1, true}"), std::string::npos);
    // Two Latin letters, none in the other scripts, and no known words, as "ab" is all ASCII.
    EXPECT_NE(source.str().find("kModel{{2, 0, 0}, kLanguages, kForms, std::span(kKnownWords, 0)}"),
              std::string::npos);
}

TEST_F(WordLists, ALetterALanguageHardlyUsesCostsItTheMost) {
    const std::vector<std::u32string> ab(3000, U"ab");
    const std::vector<std::u32string> ac(3000, U"ac");
    const ModelTables tables = BuildTables({{"xx", 0, ab}, {"yy", 0, ac}});
    // Languages of one script share its alphabet, so xx has a row and a column for c though none
    // of its words use it.
    ASSERT_EQ(tables.alphabets[0], U"abc");
    const std::vector<std::uint8_t>& xx = tables.languages[0].costs;
    for (std::size_t other = 0; other < 4; ++other) {
        EXPECT_EQ(xx[3 * 4 + other], 255);  // after c
        EXPECT_EQ(xx[other * 4 + 3], 255);  // c after any
    }
    EXPECT_LT(tables.languages[1].costs[1 * 4 + 3], 255);  // yy has a before c
}

TEST_F(WordLists, TheFilterHoldsTheWordsBeyondAsciiOfTheScriptWithAscii) {
    // The flags run parallel to the words; the fourth word has none and counts as not capitalized.
    const ModelTables tables =
        BuildTables({{"xx", 0, {U"żółw", U"ab", U"łódź", U"żółwżółwż"}, {false, false, true}},
                     {"yy", 2, {U"да", U"дом"}},
                     {"zz", 0, {U"ab"}}});
    EXPECT_TRUE(tables.languages[0].knownWords);
    EXPECT_FALSE(tables.languages[1].knownWords);  // Cyrillic
    EXPECT_FALSE(tables.languages[2].knownWords);  // no word beyond ASCII
    // żółw, Łódź and the first letters of żółwżółwż: ab is ASCII's.
    EXPECT_EQ(tables.knownWords.size(), (3 * kKnownWordBitsEach + 63) / 64);
    const auto hash = [&](std::u32string_view word, bool capitalized = false) {
        // The two starting values keep a word and its capitalized form apart in the filter.
        std::uint64_t h = capitalized ? kCapitalizedWordHashStart : kWordHashStart;
        for (const char32_t ch : word) {
            h = NextWordHash(h, static_cast<std::uint8_t>(tables.alphabets[0].find(ch) + 1));
        }
        return h;
    };
    EXPECT_TRUE(HoldsWord(tables.knownWords, 0, hash(U"żółw")));
    EXPECT_FALSE(HoldsWord(tables.knownWords, 0, hash(U"żółw", true)));
    EXPECT_TRUE(HoldsWord(tables.knownWords, 0, hash(U"łódź", true)));
    EXPECT_FALSE(HoldsWord(tables.knownWords, 0, hash(U"łódź")));
    EXPECT_FALSE(HoldsWord(tables.knownWords, 2, hash(U"żółw")));
    EXPECT_FALSE(HoldsWord(tables.knownWords, 0, hash(U"ab")));
    // Only the first eight letters are entered, so the nine-letter word is found by its first
    // eight and not by its full length.
    EXPECT_TRUE(HoldsWord(tables.knownWords, 0, hash(U"żółwżółw")));
    EXPECT_FALSE(HoldsWord(tables.knownWords, 0, hash(U"żółwżółwż")));
}

// The generator itself, as the build runs it, on a Polish word list in ISO 8859-2.
TEST(MakeLetterModel, WritesTheModelOfTheListsItIsGiven) {
    const std::string out = testing::TempDir() + "letter_model_test.cpp";
    const std::string list = GLYPHORA_TEST_WORD_LISTS "/xx_PL";
    const std::string command = std::string(GLYPHORA_MAKE_LETTER_MODEL) + " " + out + " xx Latin " +
                                list + ".dic " + list + ".aff";
    // Stops here on failure, since there would be no fresh output to read.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(out);
    std::ostringstream source;
    source << in.rdbuf();
    const std::string text = source.str();
    EXPECT_NE(text.find("from xx_PL.dic"), std::string::npos);
    // The alphabet of żółw, żaba and pływać in the order of code points: a b p w y ó ć ł ż.
    EXPECT_NE(text.find("kModel{{9, 0, 0}"), std::string::npos) << text;
    // Both cases of ż carry index 9, its place in the alphabet, and differ in the last field.
    EXPECT_NE(text.find("{0x17c, 0, 9, false}"), std::string::npos);  // ż
    EXPECT_NE(text.find("{0x17b, 0, 9, true}"), std::string::npos);   // Ż
    EXPECT_NE(text.find("{0xf3, 0, 6, false}"), std::string::npos);   // ó
    std::remove(out.c_str());
}

TEST(MakeLetterModel, FailsOnAListItCannotRead) {
    const std::string out = testing::TempDir() + "letter_model_missing.cpp";
    const std::string command = std::string(GLYPHORA_MAKE_LETTER_MODEL) + " " + out +
                                " xx Latin /nonexistent.dic /nonexistent.aff 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
    // Without arguments it must fail as well, so that a build calling it wrongly stops.
    EXPECT_NE(std::system((std::string(GLYPHORA_MAKE_LETTER_MODEL) + " 2>/dev/null").c_str()), 0);
}

}  // namespace
}  // namespace glyphora::repair::model
