// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <iomanip>
#include <optional>
#include <variant>

#include "../core/test_support.h"
#include "codepage/code_page_catalog.h"
#include "search/answer.h"
#include "search/pages.h"
#include "search/query.h"

namespace glyphora::search {
namespace {

using Kind = Query::Kind;

// Runs of white space shrink to one space and both ends are trimmed. The no-break space U+00A0 and
// the ideographic space U+3000 count as white space too, and a text of nothing else becomes empty.
TEST(JoinedWords, SplitsAtWhiteSpaceAsTheShellDoes) {
    EXPECT_EQ(JoinedWords(u"  asc \t Hi\u00A0 there\u3000"), u"asc Hi there");
    EXPECT_EQ(JoinedWords(u" \n "), u"");
}

// One search and how it must be read; nullopt means that the search is not taken as a query at
// all, which differs from a query that later finds no answer.
struct QueryCase {
    Text search;
    std::optional<Query> query;
};

// GoogleTest finds this overload through the namespace of QueryCase, so it has to stay beside the
// type. It prints the search as UTF-8 in place of the raw bytes of the struct.
void PrintTo(const QueryCase& c, std::ostream* os) {
    *os << '"' << Utf8(c.search) << '"';
}

class ReadsQuery : public testing::TestWithParam<QueryCase> {};

TEST_P(ReadsQuery, AsTheKeywordsSay) {
    EXPECT_EQ(ReadQuery(GetParam().search), GetParam().query);
}

// Keywords match in either case. "Asc(Ж)" loses its parentheses, but "Chr(198)" is kept whole, to
// be taken apart when the query is answered. One character such as "Ж" needs no keyword. A page
// name before the keyword goes into the third field as typed, unchecked at this stage.
INSTANTIATE_TEST_SUITE_P(
    Keywords, ReadsQuery,
    testing::Values(QueryCase{u"asc Ж", Query{Kind::Codes, u"Ж", ""}},
                    QueryCase{u"Asc(Ж)", Query{Kind::Codes, u"Ж", ""}},
                    QueryCase{u"CODE Ж", Query{Kind::Codes, u"Ж", ""}},
                    QueryCase{u"asc Hi there", Query{Kind::Codes, u"Hi there", ""}},
                    QueryCase{u"ASC(a b)", Query{Kind::Codes, u"a b", ""}},
                    QueryCase{u"chr 198", Query{Kind::Characters, u"198", ""}},
                    QueryCase{u"Chr 72 105", Query{Kind::Characters, u"72 105", ""}},
                    QueryCase{u"Chr(198)", Query{Kind::Characters, u"Chr(198)", ""}},
                    QueryCase{u"Chr(72) & Chr(105)",
                              Query{Kind::Characters, u"Chr(72) & Chr(105)", ""}},
                    QueryCase{u"Ж", Query{Kind::Codes, u"Ж", ""}},
                    QueryCase{u"«", Query{Kind::Codes, u"«", ""}},
                    QueryCase{u"€", Query{Kind::Codes, u"€", ""}},
                    QueryCase{u"asc ?", Query{Kind::Codes, u"?", ""}},
                    QueryCase{u"cp866 asc Ж", Query{Kind::Codes, u"Ж", "cp866"}},
                    QueryCase{u"KOI8-R Chr(246)", Query{Kind::Characters, u"Chr(246)", "KOI8-R"}},
                    QueryCase{u"repair Ïðèâåò", Query{Kind::Repair, u"Ïðèâåò", ""}},
                    QueryCase{u"FIX a b", Query{Kind::Repair, u"a b", ""}}));

// A search that is not about codes gets no answer, so that the program never clutters it.
INSTANTIATE_TEST_SUITE_P(
    NotAboutCodes, ReadsQuery,
    testing::Values(QueryCase{u"", std::nullopt}, QueryCase{u"a", std::nullopt},
                    QueryCase{u"7", std::nullopt}, QueryCase{u"198", std::nullopt},
                    QueryCase{u"table", std::nullopt}, QueryCase{u"asc", std::nullopt},
                    QueryCase{u"ascii table", std::nullopt}, QueryCase{u"chr", std::nullopt},
                    QueryCase{u"Asc()", std::nullopt}, QueryCase{u"Chr(72", std::nullopt},
                    QueryCase{u"Жж", std::nullopt}, QueryCase{u"cp866 Ж", std::nullopt},
                    QueryCase{u"страница asc Ж", std::nullopt}, QueryCase{u"?", std::nullopt},
                    QueryCase{u"=", std::nullopt}, QueryCase{u"#", std::nullopt},
                    QueryCase{u":", std::nullopt}, QueryCase{u"/", std::nullopt},
                    QueryCase{u".", std::nullopt}, QueryCase{u"~", std::nullopt},
                    QueryCase{u"repair", std::nullopt}, QueryCase{u"fixed Ïðèâåò", std::nullopt},
                    QueryCase{u"cp866 repair Ïðèâåò", std::nullopt}));

// GoogleTest builds a new fixture for each test, so pages opened or names remembered in one test
// do not carry over to the next.
class Answers : public testing::Test {
  protected:
    // The page for queries that name none, which is why Ж is 198 in the tests below unless another
    // page is asked for.
    Pages pages{Page("windows-1251")};

    // Takes a search the whole way: read, find its page, answer. Nullopt can come from any of the
    // three steps, so a test that expects it does not show which one refused.
    std::optional<Answer> Ask(TextView search) {
        const std::optional<Query> query = ReadQuery(search);
        // A search that is no query leaves the page null as well, so the one check below covers
        // both cases and the query is dereferenced only when there is one.
        const CodePage* page = query ? pages.Find(query->page) : nullptr;
        if (page == nullptr) {
            return std::nullopt;
        }
        return AnswerQuery(*query, *page, u'.');
    }
};

TEST_F(Answers, OneCharacterWithItsDescription) {
    // The fields in order: kind, characters, codes, number of characters, description, the symbols
    // as shown, and how many characters were left out of these.
    const Answer expected{Kind::Codes, u"Ж", u"198", 1, u"National characters: simbol Ж", u"Ж", 0};
    EXPECT_EQ(Ask(u"asc Ж"), expected);
    EXPECT_EQ(Ask(u"Ж"), expected);
    // The characters hold the real line feed, while the shown symbols give its mnemonic. A control
    // code alone is thus replaced and not left out, so the last number is 0.
    const Answer lineFeed{
        Kind::Characters, u"\n", u"10", 1, u"Line Feed (перевод строки)", u"LF", 0};
    EXPECT_EQ(Ask(u"chr 10"), lineFeed);
}

TEST_F(Answers, SeveralCharactersAsTheCommandLineGivesThem) {
    // A description belongs to a single character; with two, the field is empty.
    EXPECT_EQ(Ask(u"asc Hi"), (Answer{Kind::Codes, u"Hi", u"72 105", 2, u"", u"Hi", 0}));
    // Bare numbers, calls joined by & and calls with nothing between them must all give the same
    // answer.
    for (const TextView codes : {u"chr 72 105", u"Chr(72) & Chr(105)", u"chr Chr(72)Chr(105)"}) {
        EXPECT_EQ(Ask(codes), (Answer{Kind::Characters, u"Hi", u"72 105", 2, u"", u"Hi", 0}))
            << Utf8(codes);
    }
    // The length is given because a text built from the bare literal would end before the NUL. The
    // NUL counts as the third character but is left out of the shown "Hi", hence the final 1.
    EXPECT_EQ(Ask(u"chr 72 105 0"),
              (Answer{Kind::Characters, Text(u"Hi\0", 3), u"72 105 0", 3, u"", u"Hi", 1}));
    // Out of range, as the code box reads it.
    EXPECT_EQ(Ask(u"chr 300")->codes, u"255");
}

TEST_F(Answers, RepairsGiveTheReadingAndItsPairOrNothing) {
    // Repairs go through RepairText and not through Ask. The empty name finds the default page.
    // Each search passed here must read as a query, since its kind and text are used directly.
    const auto repair = [&](TextView search) {
        const std::optional<Query> query = ReadQuery(search);
        EXPECT_EQ(query->kind, Kind::Repair);
        return RepairText(query->text, *pages.Find(""));
    };
    // Ï and ð are the bytes 0xCF and 0xF0 in windows-1252, and windows-1251 reads these as П and
    // р. The result names the page that reads the text properly first, then the one it was misread
    // in.
    EXPECT_EQ(repair(u"repair Ïðèâåò"),
              (Repaired{u"Привет", u"Привет", "windows-1251", "windows-1252"}));
    // Each letter was two bytes of UTF-8: Ð¿ is 0xD0 0xBF, which is п. The twelve characters
    // therefore fold into six.
    EXPECT_EQ(repair(u"fix Ð¿Ñ€Ð¸Ð²ÐµÑ‚"),
              (Repaired{u"привет", u"привет", "UTF-8", "windows-1252"}));
    // Text that is readable already, plain ASCII and a character beyond U+FFFF have no repair, and
    // nullopt says so instead of giving the text back unchanged.
    EXPECT_EQ(repair(u"repair Привет"), std::nullopt);
    EXPECT_EQ(repair(u"fix Hello"), std::nullopt);
    EXPECT_EQ(repair(u"fix \U0001D11E"), std::nullopt);
}

TEST_F(Answers, InTheNamedPage) {
    // Ж is 198 in the default page and 134 in CP866, so the number proves that the named page was
    // used.
    EXPECT_EQ(Ask(u"cp866 asc Ж")->codes, u"134");
    EXPECT_EQ(Ask(u"Koi8-R chr 246")->symbols, u"Ж");
    EXPECT_EQ(Ask(u"nosuchpage asc Ж"), std::nullopt);
    EXPECT_EQ(Ask(u"my chr 65 notes"), std::nullopt);
    // UTF-8 gives no answer as a named page, although a repair can report it as the reading it
    // found.
    EXPECT_EQ(Ask(u"utf-8 asc Ж"), std::nullopt);
}

TEST_F(Answers, NothingForCharactersWithoutCodeOrCodesWithoutCharacters) {
    EXPECT_EQ(Ask(u"asc é"), std::nullopt);
    // One character without a code refuses the whole text; the 72 of H is not given alone.
    EXPECT_EQ(Ask(u"asc Hé"), std::nullopt);
    EXPECT_EQ(Ask(u"\U0001D11E"), std::nullopt);
    EXPECT_EQ(Ask(u"asc a\U0001D11E"), std::nullopt);
    EXPECT_EQ(Ask(u"chr abc"), std::nullopt);
    EXPECT_EQ(Ask(u"Chr(x)"), std::nullopt);
    // "?" is a character of its own, not a stand-in for one without a code.
    EXPECT_EQ(Ask(u"asc ?")->codes, u"63");
}

// A code that its page leaves undefined decodes to U+FFFD, shown as it is, with its own
// number and the name line of its row; the character of the same number, which the page does
// not hold, has no answer. Below 0xA0 such a code of a page of 8 bits is the C1 control of
// its number, a character that the page holds.
struct HoleCase {
    // These are views, so a case needs text that outlives the tests, as string literals do. The
    // first search goes from code to character, the second from character to code.
    TextView decode;
    TextView encode;
    std::optional<Answer> decoded;
    std::optional<Answer> encoded;
};

void PrintTo(const HoleCase& c, std::ostream* os) {
    *os << Utf8(c.decode);
}

// Answers derives from the plain Test class, so the parameter comes in through WithParamInterface;
// that way the TEST_F tests can share the same fixture.
class HoleAnswers : public Answers, public testing::WithParamInterface<HoleCase> {};

TEST_P(HoleAnswers, HaveNoCharacterAndNoCode) {
    EXPECT_EQ(Ask(GetParam().decode), GetParam().decoded);
    EXPECT_EQ(Ask(GetParam().encode), GetParam().encoded);
}

// U+FFFD is shown and not counted as left out, so "65 192" gives two characters and a final 0.
// Code 63 is a real question mark, and asking for U+FFFD itself finds no code. The controls 152
// and 128 work in both directions but have nothing to show, hence the empty symbols and the 1.
INSTANTIATE_TEST_SUITE_P(
    Pages, HoleAnswers,
    testing::Values(HoleCase{u"us-ascii chr 233", u"us-ascii asc é",
                             Answer{Kind::Characters, u"\uFFFD", u"233", 1,
                                    u"No character in code page US-ASCII", u"\uFFFD", 0},
                             std::nullopt},
                    HoleCase{u"ISO-8859-8 Chr(192)", u"ISO-8859-8 asc À",
                             Answer{Kind::Characters, u"\uFFFD", u"192", 1,
                                    u"No character in code page ISO-8859-8", u"\uFFFD", 0},
                             std::nullopt},
                    HoleCase{u"iso-8859-8 chr 65 192", u"iso-8859-8 asc AÀ",
                             Answer{Kind::Characters, u"A\uFFFD", u"65 192", 2, u"", u"A\uFFFD", 0},
                             std::nullopt},
                    HoleCase{u"windows-1253 chr 170", u"windows-1253 asc ª",
                             Answer{Kind::Characters, u"\uFFFD", u"170", 1,
                                    u"No character in code page windows-1253", u"\uFFFD", 0},
                             std::nullopt},
                    HoleCase{
                        u"iso-8859-8 chr 63", u"iso-8859-8 asc \uFFFD",
                        Answer{Kind::Characters, u"?", u"63", 1, u"Simbol: Question mark", u"?", 0},
                        std::nullopt},
                    HoleCase{u"chr 152", u"asc \u0098",
                             Answer{Kind::Characters, u"\u0098", u"152", 1,
                                    u"National characters: simbol \u0098", u"", 1},
                             Answer{Kind::Codes, u"\u0098", u"152", 1,
                                    u"National characters: simbol \u0098", u"", 1}},
                    HoleCase{u"cp869 chr 128", u"cp869 asc \u0080",
                             Answer{Kind::Characters, u"\u0080", u"128", 1,
                                    u"National characters: simbol \u0080", u"", 1},
                             Answer{Kind::Codes, u"\u0080", u"128", 1,
                                    u"National characters: simbol \u0080", u"", 1}}));

// The C library takes "cp866!" and "cp866##" for "cp866": endless names of one page open
// it once, and only the names asked for last are remembered.
TEST(Pages, KeepsOnePageForAllItsNames) {
    Pages pages(Page("windows-1251"));
    // The pointer is compared with every later result: an equal pointer means that the same open
    // page was returned, not a second copy of it.
    const CodePage* cp866 = pages.Find("cp866");
    ASSERT_NE(cp866, nullptr);
    EXPECT_EQ(cp866->Name(), "CP866");
    for (int i = 1; i <= 300; ++i) {
        // Remainder and quotient make 300 different names while keeping them short: 1 gives
        // "cp866!", 50 gives "cp866#", and 299, the longest, has 49 and 5 signs, 59 characters in
        // all. A single run of signs would grow to 305 characters and could pass the length limit.
        const std::string name = "cp866" + std::string(static_cast<std::size_t>(i % 50), '!') +
                                 std::string(static_cast<std::size_t>(i / 50), '#');
        EXPECT_EQ(pages.Find(name), cp866) << name;
    }
    EXPECT_EQ(pages.OpenPages(), 1U);
    // Holds only while kMostNames is no more than the 301 names asked for here.
    EXPECT_EQ(pages.RememberedNames(), Pages::kMostNames);
    // The default page is not opened again under a name of its own.
    EXPECT_EQ(pages.Find("cp1251!")->Name(), "windows-1251");
    EXPECT_EQ(pages.OpenPages(), 1U);
}

TEST(Pages, KeepsTheLastPagesOpenAndOpensOthersAgain) {
    Pages pages(Page("windows-1251"));
    const std::vector<std::string> accepted = AcceptedCodePages();
    // With more than twice as many pages as may stay open, the first round must drop some, and the
    // second has to open them again.
    ASSERT_GT(accepted.size(), Pages::kMostPages * 2);
    for (int round = 0; round < 2; ++round) {
        for (const std::string& name : accepted) {
            const CodePage* page = pages.Find(name);
            ASSERT_NE(page, nullptr) << name;
            EXPECT_EQ(page->Name(), name);
            // Checked after each call, so going over the limit even for a moment fails. The
            // pointer is used before the next Find, which may drop a page.
            EXPECT_LE(pages.OpenPages(), Pages::kMostPages);
        }
    }
    EXPECT_EQ(pages.OpenPages(), Pages::kMostPages);
}

TEST(Pages, RefusesNamesLongerThanAnyPagesWithoutAskingTheCLibrary) {
    Pages pages(Page("windows-1251"));
    EXPECT_EQ(pages.Find("cp866" + std::string(Pages::kLongestName, '!')), nullptr);
    EXPECT_EQ(pages.Find("nosuchpage"), nullptr);
    EXPECT_EQ(pages.Find("nosuchpage"), nullptr);
    // The unknown name is remembered once although it was asked for twice, and the overlong one is
    // not remembered at all.
    EXPECT_EQ(pages.RememberedNames(), 1U);
    // The default page is not counted among the open ones.
    EXPECT_EQ(pages.OpenPages(), 0U);
}

struct ShownCase {
    Text symbols;
    Shown shown;
};

// Control characters as their code points, so that the case's name stays one readable line.
void PrintTo(const ShownCase& c, std::ostream* os) {
    *os << '"';
    // Control characters are written by number, so "H\ni" prints as H<U+000A>i. The width holds
    // only for the next output and is set each time, and std::dec puts the stream back to decimal.
    ForEachChar(c.symbols, [&](char32_t ch, TextView units) {
        if (ch < 0x20 || (ch >= 0x7F && ch <= 0x9F)) {
            *os << "<U+" << std::hex << std::uppercase << std::setw(4) << std::setfill('0')
                << static_cast<unsigned>(ch) << std::dec << ">";
        } else {
            *os << Utf8(units);
        }
    });
    *os << '"';
}

class ShowsSymbols : public testing::TestWithParam<ShownCase> {
  protected:
    // Shared by all the cases, so the page is opened once and not for each of them.
    static inline const CodePage page = Page("windows-1251");
};

// A lone space becomes "SP", a text of spaces alone gets U+2423 for each, and "a b" keeps its
// space. Mnemonics serve only a single control character: "\a" gives "BEL", but "\a\a" gives an
// empty text with 2 left out.
TEST_P(ShowsSymbols, AsTheDesktopsFontsCanDrawThem) {
    EXPECT_EQ(ShownSymbols(GetParam().symbols, page), GetParam().shown);
}

// A control code alone by the list's mnemonic; in a text, left out and counted. U+0098 stands
// for windows-1251's undefined code 152.
INSTANTIATE_TEST_SUITE_P(
    Titles, ShowsSymbols,
    testing::Values(ShownCase{u"Ж", Shown{u"Ж", 0}}, ShownCase{u"\a", Shown{u"BEL", 0}},
                    ShownCase{Text(1, u'\0'), Shown{u"NUL", 0}},
                    ShownCase{u"\x7F", Shown{u"DEL", 0}}, ShownCase{u"\x19", Shown{u"EM ", 0}},
                    ShownCase{u" ", Shown{u"SP", 0}}, ShownCase{u"\u0098", Shown{u"", 1}},
                    ShownCase{u"H\ni\x7F", Shown{u"Hi", 2}},
                    ShownCase{u"a\u0098b", Shown{u"ab", 1}}, ShownCase{u"\a\a", Shown{u"", 2}},
                    ShownCase{u"  ", Shown{u"\u2423\u2423", 0}},
                    ShownCase{u" \t ", Shown{u"\u2423\u2423", 1}},
                    ShownCase{u"a b", Shown{u"a b", 0}}));

}  // namespace
}  // namespace glyphora::search
