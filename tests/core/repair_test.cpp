// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The repair of garbled text: the model built in, the signs, the ranking and the reading
// back a part at a time.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "codepage/utf8.h"
#include "repair/plausibility.h"
#include "repair/read_back.h"
#include "repair/readings.h"

namespace glyphora::repair {
namespace {

std::size_t PageIndex(std::string_view name) {
    const auto pages = GarblePages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i].page.Name() == name) {
            return i;
        }
    }
    ADD_FAILURE() << name << " is not loaded";
    return 0;
}

std::int64_t CostOf(std::u32string_view text) {
    Plausibility plausibility;
    for (const char32_t ch : text) {
        plausibility.Add(ClassifyChar(ch));
    }
    return plausibility.Cost();
}

TEST(LetterModel, KnowsEveryLanguageOfItsScripts) {
    const LetterModel& model = BuiltLetterModel();
    std::string codes;
    for (const ModelLanguage& language : model.languages) {
        codes += std::string(language.code) + " ";
    }
    EXPECT_EQ(codes, "ru uk be bg en de fr es pl cs tr el ");
    for (const char32_t letter : std::u32string_view(U"aßłřğжїўґλς")) {
        EXPECT_EQ(ClassifyChar(letter).kind, CharKind::Letter) << static_cast<unsigned>(letter);
    }
    EXPECT_TRUE(ClassifyChar(U'Ж').upper);
    EXPECT_TRUE(ClassifyChar(U'İ').upper);
    EXPECT_EQ(ClassifyChar(U'ð').kind, CharKind::OtherLetter);
    EXPECT_EQ(ClassifyChar(U'╧').kind, CharKind::Symbol);
    EXPECT_EQ(ClassifyChar(0x81).kind, CharKind::Control);
    EXPECT_EQ(ClassifyChar(U'«').kind, CharKind::Guillemet);
    EXPECT_EQ(ClassifyChar(U'“').kind, CharKind::Quotation);
    EXPECT_EQ(ClassifyChar(U'„').kind, CharKind::OpeningQuotation);
    EXPECT_EQ(ClassifyChar(U'”').kind, CharKind::ClosingQuotation);
    EXPECT_EQ(ClassifyChar(U'…').kind, CharKind::Ellipsis);
    EXPECT_EQ(ClassifyChar(U'—').kind, CharKind::Typographic);
    EXPECT_EQ(ClassifyChar(U'©').kind, CharKind::Sign);
    EXPECT_EQ(ClassifyChar(U'№').kind, CharKind::Sign);
    EXPECT_TRUE(ClassifyChar(U'z').ascii);
    EXPECT_FALSE(ClassifyChar(U'ż').ascii);
}

// The word of `text` as the filter of known words takes it, written small or capitalized.
std::uint64_t WordHash(std::u32string_view text, bool capitalized = false) {
    std::uint64_t hash = capitalized ? kCapitalizedWordHashStart : kWordHashStart;
    for (const char32_t ch : text) {
        hash = NextWordHash(hash, ClassifyChar(ch).index);
    }
    return hash;
}

TEST(LetterModel, KnowsTheWordsOfItsDictionariesBeyondAscii) {
    const LetterModel& model = BuiltLetterModel();
    const auto language = [&](std::string_view code) {
        return static_cast<std::size_t>(
            std::ranges::find(model.languages, code, &ModelLanguage::code) -
            model.languages.begin());
    };
    EXPECT_TRUE(model.languages[language("de")].knownWords);
    EXPECT_FALSE(model.languages[language("en")].knownWords);  // none beyond ASCII
    EXPECT_FALSE(model.languages[language("ru")].knownWords);  // its readings differ throughout
    EXPECT_TRUE(HoldsWord(model.knownWords, language("de"), WordHash(U"groß")));
    EXPECT_FALSE(HoldsWord(model.knownWords, language("de"), WordHash(U"groá")));
    EXPECT_FALSE(HoldsWord(model.knownWords, language("fr"), WordHash(U"groß")));
    EXPECT_TRUE(HoldsWord(model.knownWords, language("fr"), WordHash(U"problème")));
    EXPECT_TRUE(HoldsWord(model.knownWords, language("fr"), WordHash(U"à")));
    EXPECT_FALSE(HoldsWord(model.knownWords, language("fr"), WordHash(U"à", true)));
    EXPECT_FALSE(HoldsWord(model.knownWords, language("fr"), WordHash(U"problčme")));
    // The first letters of a longer word: «Schlüssel», «Änderungs».
    EXPECT_TRUE(HoldsWord(model.knownWords, language("de"), WordHash(U"schlüsse", true)));
    EXPECT_TRUE(HoldsWord(model.knownWords, language("de"), WordHash(U"änderung", true)));
}

// A capitalized word that its dictionary writes small costs more inside a sentence than
// where a sentence begins.
TEST(Plausibility, ASentenceMayBeginWithACapital) {
    const std::int64_t inside = CostOf(U"le choix À celui") - CostOf(U"le choix à celui");
    const std::int64_t begun = CostOf(U"le choix. À celui") - CostOf(U"le choix. à celui");
    EXPECT_GT(inside, begun);
}

TEST(Plausibility, WordsOfTheirLanguagesCostLessThanTheirGarbling) {
    const std::pair<std::u32string_view, std::u32string_view> pairs[] = {
        {U"привет", U"ïðèâåò"},
        {U"привет", U"рїсђрёрір"},
        {U"żółw", U"їуіw"},
        {U"grüße", U"grьяe"},
        {U"καλημέρα", U"êáëçìýñá"},
        {U"дом", U"ДоМ"},
        {U"дом", U"dом"},
        {U"дом", U"д╧м"},
        {U"word", U"wor\u0081"},
        // A letter that the text's language hardly uses, and a word it does not know.
        {U"Ce problème", U"Ce problčme"},
        {U"zu groß", U"zu groá"},
        // Case: capitals are rarer, a text begins with one, and no small letter follows the
        // two that began a word.
        {U"ошибка при", U"ОШИБКА ПРИ"},
        {U"Ändern", U"ändern"},
        {U"Müll", U"MŘll"},
        // Quotation marks that close none or open one right after a letter.
        {U"nicht möglich", U"nicht m”glich"},
        {U"falló al", U"fall„ al"},
        {U"falló al", U"fall’ al"},
        // An apostrophe that joins letters, as French has them.
        {U"l’erreur du serveur", U"líerreur du serveur"},
        // A word its dictionary writes small, and none capitalized so.
        {U"le groupe à celui", U"le groupe … celui"},
        {U"le « %s »", U"le é %s À"},
        // Words longer than the filter's, and words of a stem and an ending, by their
        // beginnings.
        {U"von Schlüssel", U"von Schlèssel"},
        {U"a minúsculas", U"a minásculas"},
        {U"die Änderungen", U"die ünderungen"},
        // A word in neither of a dictionary's cases is not known.
        {U"Povolené vlastnosti", U"PovolenÝ vlastnosti"},
    };
    for (const auto& [fine, garbled] : pairs) {
        EXPECT_LT(CostOf(fine), CostOf(garbled));
    }
}

std::size_t AnomaliesOf(std::u32string_view text) {
    Plausibility plausibility;
    for (const char32_t ch : text) {
        plausibility.Add(ClassifyChar(ch));
    }
    return plausibility.Anomalies();
}

TEST(Plausibility, CountsTheSignsThatNoPersonTypes) {
    const std::pair<std::u32string_view, std::size_t> texts[] = {
        {U"Привет, как дела?", 0},
        {U"«Hello» — it’s fine…", 0},
        {U"„Gut“, l’été, ‘quoted’", 0},
        {U"bufor”w", 2},    // a quotation mark joins no letters, and closes none
        {U"fall„ al", 2},   // „ opens a quotation right after a letter, and nothing closes it
        {U"fall’ al", 1},   // an apostrophe that joins no letters closes no quotation
        {U"tal “ und", 2},  // a quotation mark that touches no word, and nothing closes it
        {U"fall» al", 1},   // a guillemet that no other closes
        {U"«Gut» und »gut«", 0},
        // An ellipsis that a word follows right after it, or after blanks on both sides.
        {U"…crit par", 1},
        {U"appel … debug", 1},
        {U"Verbindung zu %s …", 0},
        {U"[DATEI …]", 0},
        {U"LÖschen", 1},  // a small letter after the two capitals that began a word
        {U"вже Ї у", 1},  // a capital beyond ASCII's alone inside a sentence
        {U"Є у. Є", 0},
        {U"el 1º y la 2ª", 0},  // the ordinal indicators are signs of running text
        {U"¿Qué tal? ¡Bien!", 0},
        // The copyright sign, escaped so that no licence checker takes the line for a notice.
        {U"\u00A9 2026, 4×6 mm, 10 €", 0},
        {U"%s і %s, -C і -S", 0},  // letters of signs, not words
        {U"FICHIER а celui", 1},   // a Cyrillic a between French words
        {U"Ïðèâåò", 3},            // ð, å and ò: letters that no language here uses
        {U"ÐŸÑ€Ð¸", 7},  // Ð twice, Ÿ; € touching two letters; ¸ touching one; Ñ, a capital alone
        {U"РїСЂРё", 2},         // С after ї; Ђ, which no language here uses
        {U"de¿", 2},            // an inverted mark ends no word, and no ? closes it
        {U"¡rabe del sur", 1},  // an inverted mark that no ! closes
        {U"wor\u0081d", 1},     // a C1 control
    };
    for (const auto& [text, anomalies] : texts) {
        std::string utf8;
        for (const char32_t ch : text) {
            const char16_t unit = static_cast<char16_t>(ch);
            AppendAsUtf8(TextView(&unit, 1), utf8);
        }
        EXPECT_EQ(AnomaliesOf(text), anomalies) << utf8;
    }
}

TEST(Plausibility, UndefinedCodesCost) {
    Plausibility defined;
    Plausibility undefined;
    defined.Add(ClassifyChar(U'a'));
    undefined.Add(ClassifyChar(U'a'), true);
    EXPECT_EQ(undefined.Cost() - defined.Cost(), Plausibility::kUndefined);
}

TEST(Readings, TheBestReadingRepairsAndAFineTextHasNone) {
    const Ranking garbled = RankReadings(u"Ïðèâåò, êàê äåëà?");
    const std::optional<Reading> best = BestRepair(garbled);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->garbling, (Garbling{PageIndex("windows-1251"), PageIndex("windows-1252")}));
    EXPECT_EQ(ReadBackText(u"Ïðèâåò, êàê äåëà?", best->garbling), u"Привет, как дела?");
    EXPECT_FALSE(BestRepair(RankReadings(u"Привет, как дела?")));
    const Ranking unheld = RankReadings(u"Ж😀");
    EXPECT_FALSE(unheld.held);
    EXPECT_TRUE(unheld.readings.empty());
}

TEST(Readings, EachResultOnceAndNeverTheTextItself) {
    const Text text = u"Ïðèâåò";
    const Ranking ranking = RankReadings(text);
    std::set<Text> seen;
    for (const Reading& reading : ranking.readings) {
        const std::optional<Text> read = ReadBackText(text, reading.garbling);
        ASSERT_TRUE(read);
        EXPECT_NE(*read, text);
        EXPECT_TRUE(seen.insert(*read).second);
    }
    EXPECT_TRUE(std::ranges::is_sorted(ranking.readings, {}, RankCost));
}

TEST(Readings, AUtf8CharacterCutAtTheEndOfASampleIsNoFault) {
    // "Пр" in UTF-8 read as windows-1252, its last code cut off.
    const Text cut = u"ÐŸÑ";
    const auto utf8 = Garbling{Garbling::kUtf8, PageIndex("windows-1252")};
    const auto reads = [&](const Ranking& ranking) {
        return std::ranges::any_of(ranking.readings,
                                   [&](const Reading& r) { return r.garbling == utf8; });
    };
    EXPECT_TRUE(reads(RankReadings(cut, false)));
    EXPECT_FALSE(reads(RankReadings(cut, true)));
}

TEST(ReadBack, ReadsPartsAsTheyComeAndTellsWhatItCouldNot) {
    ReadBack back({Garbling::kUtf8, PageIndex("windows-1252")});
    std::string out;
    back.Add(u"ÐŸÑ", false, out);  // the code after Ñ comes in the next part
    EXPECT_EQ(out, "П");
    back.Add(u"€Ж", false, out);
    back.Add(u"Ð", true, out);
    EXPECT_EQ(out, "ПрЖ\xEF\xBF\xBD");
    EXPECT_EQ(back.Unheld(), 1U);
    EXPECT_EQ(back.Invalid(), 1U);
    EXPECT_EQ(ReadBackText(u"Ж", {PageIndex("windows-1251"), PageIndex("windows-1252")}),
              std::nullopt);
}

}  // namespace
}  // namespace glyphora::repair
