// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "codepage/code_page.h"
#include "codepage/code_page_catalog.h"
#include "codepage/locale_code_page.h"
#include "test_support.h"

namespace glyphora {
namespace {

// Checks that a page turns codes into characters and back without loss, that codes without a
// character stay empty in both directions, and that characters outside the page become question
// marks. Most checks are tables of cases run through one parameterised test, which opens the page
// by name and asks Chr, Asc, Defined and Holds about it. The rest cover the choice of a page from
// a locale's name and the reading of that name from the environment. The last test changes
// variables of the whole process and therefore puts them back at its end.
class EveryCodePage : public testing::TestWithParam<std::string> {};

TEST_P(EveryCodePage, EveryCodeHasItsOwnCharacterAndBack) {
    const CodePage page = Page(GetParam());
    // Holds the characters met so far; insert() reports false for one that is already there, which
    // means that two codes share it.
    std::set<char16_t> seen;
    for (int i = 0; i < 256; ++i) {
        const auto code = static_cast<Code>(i);
        const char16_t ch = page.Chr(code);
        if (i < 128) {
            EXPECT_EQ(ch, i) << "ASCII code " << i;
        }
        // Only codes from 0x80 may lack a character. The loop goes on before the set is touched,
        // as kNoCharacter comes back for each such code and would count as a repeat.
        if (!page.Defined(code)) {
            EXPECT_EQ(ch, CodePage::kNoCharacter) << "code " << i;
            EXPECT_GE(i, 0x80) << "code " << i;
            continue;
        }
        EXPECT_TRUE(seen.insert(ch).second) << "code " << i << " repeats a character";
        // The way back must give the same code, which is possible only because no two codes share
        // a character.
        EXPECT_EQ(page.Asc(ch), code) << "code " << i;
    }
    // No character is encoded to a code without one.
    for (char32_t ch = 0; ch < 0x10000; ++ch) {
        // ASSERT stops at the first character that fails, which spares up to 65536 messages. The
        // characters tried include lone surrogates, and the counter is wider than 16 bits so that
        // it can pass 0xFFFF.
        ASSERT_TRUE(page.Defined(page.Asc(ch))) << "U+" << std::hex << static_cast<unsigned>(ch);
    }
    // The mark for "no character" must not count as a character of the page, though Chr returns it
    // for undefined codes.
    EXPECT_FALSE(page.Holds(CodePage::kNoCharacter));
}

// One test is made for each accepted name, so a page added to the catalogue is covered without a
// change here.
INSTANTIATE_TEST_SUITE_P(Accepted, EveryCodePage, testing::ValuesIn(AcceptedCodePages()));

struct KnownChar {
    std::string_view page;
    Code code;
    char16_t ch;
};

// The code is widened to int so that it is printed as a number and not as a character.
void PrintTo(const KnownChar& k, std::ostream* os) {
    *os << k.page << ' ' << int{k.code};
}

class KnownChars : public testing::TestWithParam<KnownChar> {};

// The pair is checked in both directions: in windows-1251 code 0xC0 must give U+0410, and U+0410
// must give 0xC0.
TEST_P(KnownChars, MatchThePagesOwnTable) {
    const auto& [pageName, code, ch] = GetParam();
    const CodePage page = Page(pageName);
    EXPECT_EQ(page.Chr(code), ch);
    EXPECT_EQ(page.Asc(ch), code);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, KnownChars,
    testing::Values(
        KnownChar{"windows-1252", 0x80, u'\u20AC'}, KnownChar{"windows-1252", 0xFF, u'\u00FF'},
        // Undefined positions below 0xA0 are the C1 controls of their numbers.
        KnownChar{"windows-1252", 0x81, u'\u0081'}, KnownChar{"windows-1252", 0x9D, u'\u009D'},
        KnownChar{"windows-1251", 0xC0, u'\u0410'}, KnownChar{"windows-1251", 0xFF, u'\u044F'},
        KnownChar{"windows-1251", 0x98, u'\u0098'}, KnownChar{"windows-1250", 0xB9, u'\u0105'},
        KnownChar{"windows-1253", 0xC1, u'\u0391'}, KnownChar{"windows-1253", 0x81, u'\u0081'},
        KnownChar{"CP869", 0x80, u'\u0080'}, KnownChar{"CP869", 0x94, u'\u0094'},
        KnownChar{"windows-1254", 0xF0, u'\u011F'}, KnownChar{"windows-1255", 0xE0, u'\u05D0'},
        KnownChar{"windows-1256", 0xC7, u'\u0627'}, KnownChar{"windows-1257", 0xE0, u'\u0105'},
        KnownChar{"windows-1258", 0xCC, u'\u0300'}, KnownChar{"windows-874", 0xA1, u'\u0E01'}));

// Codes that the page leaves undefined, from 0xA0 or, in a 7-bit page, from 0x80: none has a
// character, and the Latin-1 character of the same number, which the page does not hold,
// has no code.
struct Hole {
    std::string_view page;
    Code code;
};

void PrintTo(const Hole& h, std::ostream* os) {
    *os << h.page << ' ' << int{h.code};
}

class Holes : public testing::TestWithParam<Hole> {};

// The code serves twice, as a code and as the Latin-1 character of that number. For US-ASCII and
// 0xE9, Chr(0xE9) gives no character, and U+00E9 is not held, so Asc turns it into '?'.
TEST_P(Holes, HaveNoCharacterAndNoCharacterHasThem) {
    const auto& [pageName, code] = GetParam();
    const CodePage page = Page(pageName);
    EXPECT_FALSE(page.Defined(code));
    EXPECT_EQ(page.Chr(code), CodePage::kNoCharacter);
    EXPECT_FALSE(page.Holds(code));
    EXPECT_EQ(page.Asc(code), '?');
}

INSTANTIATE_TEST_SUITE_P(Pages, Holes,
                         testing::Values(Hole{"US-ASCII", 0x80}, Hole{"US-ASCII", 0x9F},
                                         Hole{"US-ASCII", 0xE9}, Hole{"US-ASCII", 0xFF},
                                         Hole{"ISO-8859-8", 0xC0}, Hole{"ISO-8859-8", 0xFF},
                                         Hole{"ISO-8859-8", 0xA1}, Hole{"windows-1253", 0xAA},
                                         Hole{"windows-1253", 0xD2}, Hole{"windows-1253", 0xFF}));

TEST(Asc, CharactersOutsideThePageAreQuestionMarks) {
    const CodePage latin = Page("windows-1252");
    EXPECT_EQ(latin.Asc(U'\u0416'), '?');  // Cyrillic Zhe
    EXPECT_EQ(latin.Asc(U'\U0001F600'), '?');
    // Given a text, Asc answers for its first character. Were the pair read as two units, the
    // result would still be '?', but the x after it must not be taken instead.
    EXPECT_EQ(latin.Asc(u"\U0001F600x"), '?');  // a surrogate pair is one character
    // The lone surrogate is written as a hex escape, as a universal character name may not stand
    // for a surrogate.
    EXPECT_EQ(latin.Asc(Text(1, u'\xD800')), '?');
    EXPECT_EQ(latin.Asc(u"Hi"), 'H');
    // The same letter has a code here: U+0410 is at 0xC0, and U+0416 comes six places later, at
    // 0xC6.
    EXPECT_EQ(Page("windows-1251").Asc(U'\u0416'), 0xC6);
}

// A failed load is an empty optional, not another page in its place.
TEST(CodePageLoad, UnknownNameGivesNothing) {
    EXPECT_FALSE(CodePage::Load("no-such-page").has_value());
}

struct LocalePage {
    std::string_view locale;
    std::string_view page;
};

void PrintTo(const LocalePage& l, std::ostream* os) {
    *os << l.locale;
}

class LocaleChoosesPage : public testing::TestWithParam<LocalePage> {};

TEST_P(LocaleChoosesPage, ByLanguageAndScript) {
    EXPECT_EQ(CodePageForLocale(GetParam().locale), GetParam().page) << GetParam().locale;
}

// The character set after the dot has no say: tg_TJ.KOI8-T gives windows-1251, as tg_TJ does. The
// fallback is windows-1252, both for a language without a page here, such as ja_JP, and for names
// that hold no known language code, such as C, the empty name or "russian".
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleChoosesPage,
    testing::Values(
        LocalePage{"ru_RU.UTF-8", "windows-1251"}, LocalePage{"uk_UA", "windows-1251"},
        LocalePage{"mn", "windows-1251"}, LocalePage{"tg_TJ", "windows-1251"},
        LocalePage{"tg_TJ.KOI8-T", "windows-1251"}, LocalePage{"ba_RU", "windows-1251"},
        LocalePage{"sah_RU", "windows-1251"}, LocalePage{"pl_PL.UTF-8", "windows-1250"},
        LocalePage{"sq_AL", "windows-1250"}, LocalePage{"tk_TM", "windows-1250"},
        LocalePage{"el_GR.UTF-8", "windows-1253"}, LocalePage{"az_AZ", "windows-1254"},
        LocalePage{"yi_US", "windows-1255"}, LocalePage{"fa_IR", "windows-1256"},
        LocalePage{"ug_CN", "windows-1256"}, LocalePage{"lt_LT", "windows-1257"},
        LocalePage{"vi_VN", "windows-1258"}, LocalePage{"th_TH.UTF-8", "windows-874"},
        // Languages written in two scripts: the locale's own script, or the one that the
        // modifier names.
        LocalePage{"sr_RS", "windows-1251"}, LocalePage{"sr_ME.UTF-8", "windows-1251"},
        LocalePage{"sr_RS@latin", "windows-1250"}, LocalePage{"sr_RS.UTF-8@latin", "windows-1250"},
        LocalePage{"sr_RS@cyrillic", "windows-1251"}, LocalePage{"uz_UZ", "windows-1254"},
        LocalePage{"uz_UZ.UTF-8", "windows-1254"}, LocalePage{"uz_UZ@cyrillic", "windows-1251"},
        LocalePage{"bs_BA", "windows-1250"}, LocalePage{"bs_BA@cyrillic", "windows-1251"},
        LocalePage{"az_AZ@cyrillic", "windows-1251"}, LocalePage{"sd_IN", "windows-1256"},
        // Punjabi is written in Arabic script in Pakistan, in Gurmukhi in India.
        LocalePage{"pa_PK", "windows-1256"}, LocalePage{"pa_IN", "windows-1252"},
        // A script for which the language has no page of its own.
        LocalePage{"be_BY@latin", "windows-1252"}, LocalePage{"tt_RU@iqtelif", "windows-1252"},
        LocalePage{"sd_IN@devanagari", "windows-1252"},
        // A modifier that names no script leaves the language's page.
        LocalePage{"el_GR@euro", "windows-1253"},
        LocalePage{"ca_ES.UTF-8@valencia", "windows-1252"},
        LocalePage{"ja_JP.UTF-8", "windows-1252"}, LocalePage{"zh_CN", "windows-1252"},
        LocalePage{"en_US.UTF-8", "windows-1252"}, LocalePage{"de_DE", "windows-1252"},
        LocalePage{"C", "windows-1252"}, LocalePage{"C.UTF-8", "windows-1252"},
        LocalePage{"POSIX", "windows-1252"}, LocalePage{"", "windows-1252"},
        LocalePage{"russian", "windows-1252"}));

// The one reader of the environment; the rest of the core takes the page as an argument.
TEST(UserLocaleName, LcAllThenLcCtypeThenLang) {
    // A variable set to an empty text differs from one that is not set, so had is kept apart from
    // saved.
    struct Variable {
        const char* name;
        std::string saved;
        bool had;
    };
    Variable vars[] = {{"LC_ALL", {}, false}, {"LC_CTYPE", {}, false}, {"LANG", {}, false}};
    for (auto& v : vars) {
        if (const char* value = std::getenv(v.name)) {
            // The value is copied at once, as the text that getenv points to may change with the
            // setenv calls below.
            v.saved = value;
            v.had = true;
        }
    }
    setenv("LANG", "el_GR.UTF-8", 1);
    setenv("LC_CTYPE", "ru_RU.UTF-8", 1);
    // An empty LC_ALL counts as not set, so LC_CTYPE decides although LC_ALL comes first.
    setenv("LC_ALL", "", 1);
    EXPECT_EQ(UserLocaleName(), "ru_RU.UTF-8");
    setenv("LC_ALL", "tr_TR", 1);
    EXPECT_EQ(UserLocaleName(), "tr_TR");
    // Both must go before LANG is asked; "el_GR.UTF-8" has been there since the start without
    // showing.
    unsetenv("LC_ALL");
    unsetenv("LC_CTYPE");
    EXPECT_EQ(UserLocaleName(), "el_GR.UTF-8");
    unsetenv("LANG");
    EXPECT_EQ(UserLocaleName(), "C");
    // The steps above leave all three variables unset, so only those that were set before need
    // restoring. The checks are EXPECT and not ASSERT, so that a failed one still reaches this
    // loop.
    for (const auto& v : vars) {
        if (v.had) {
            setenv(v.name, v.saved.c_str(), 1);
        }
    }
}

}  // namespace
}  // namespace glyphora
