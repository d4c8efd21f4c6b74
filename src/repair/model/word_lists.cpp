// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "repair/model/word_lists.h"

#include <iconv.h>

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <map>
#include <set>

namespace glyphora::repair::model {
namespace {

// glibc's case and letter classes, which follow LC_CTYPE: the generator runs in
// C.UTF-8, whose tables are Unicode's.
char32_t Lower(char32_t ch) {
    return static_cast<char32_t>(std::towlower(static_cast<std::wint_t>(ch)));
}
char32_t Upper(char32_t ch) {
    return static_cast<char32_t>(std::towupper(static_cast<std::wint_t>(ch)));
}
bool IsLetter(char32_t ch) {
    return std::iswalpha(static_cast<std::wint_t>(ch)) != 0;
}

std::string_view TrimLine(std::string_view line) {
    // The carriage return of a CR LF line would otherwise end up in the encoding's name.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
        line.remove_suffix(1);
    }
    return line;
}

// A word of the filter: its letters' indexes in its script's alphabet and whether its
// dictionary capitalizes it.
struct KnownWord {
    bool capitalized;
    std::vector<std::uint8_t> letters;
    // Ordered without operator<=>, in whose three-way comparison of byte vectors GCC 12 warns
    // of a memcmp bound beyond any object.
    bool operator<(const KnownWord& other) const {
        // Words not capitalized come first; the same letters in both forms are two entries, as
        // their hashes start differently.
        if (capitalized != other.capitalized) {
            return other.capitalized;
        }
        return std::ranges::lexicographical_compare(letters, other.letters);
    }
};

// The words of `language` that the filter holds (see BuildTables): each word's first
// kKnownWordLetters letters, when they are all of the alphabet and one of them is beyond
// ASCII's.
std::set<KnownWord> KnownWordsOf(const LanguageWords& language, const std::u32string& alphabet) {
    std::set<KnownWord> held;
    for (std::size_t w = 0; w < language.words.size(); ++w) {
        const std::u32string& word = language.words[w];
        // `capitalized` may be shorter than the list of words; a word past its end counts as not
        // capitalized.
        KnownWord known{w < language.capitalized.size() && language.capitalized[w], {}};
        bool beyondAscii = false;
        bool inAlphabet = true;
        // Only the beginning is looked at: größenordnung is held as größenor, and a letter beyond
        // ASCII's after the eighth does not count.
        for (const char32_t ch : std::u32string_view(word).substr(0, kKnownWordLetters)) {
            const auto at = std::ranges::lower_bound(alphabet, ch);
            inAlphabet = inAlphabet && at != alphabet.end() && *at == ch;
            beyondAscii = beyondAscii || ch >= 0x80;
            // For a letter outside the alphabet this is only the place where it would be inserted,
            // but then inAlphabet is false and the word is dropped.
            known.letters.push_back(static_cast<std::uint8_t>(at - alphabet.begin() + 1));
        }
        if (beyondAscii && inAlphabet) {
            held.insert(std::move(known));
        }
    }
    return held;
}

// Fills the filter of known words (see BuildTables).
void AddKnownWords(const std::vector<LanguageWords>& languages, ModelTables& tables) {
    std::vector<std::set<std::uint64_t>> hashes(languages.size());
    for (std::size_t l = 0; l < languages.size(); ++l) {
        const LanguageWords& language = languages[l];
        const Script& script = kScripts[language.script];
        // Only a script whose range takes in a to z goes into the filter: Latin's 0x41 to 0x24F
        // does, while Greek, from 0x370, does not, and its languages keep knownWords false.
        if (script.first > U'a' || script.last < U'z') {
            continue;
        }
        for (const KnownWord& word : KnownWordsOf(language, tables.alphabets[language.script])) {
            std::uint64_t hash = word.capitalized ? kCapitalizedWordHashStart : kWordHashStart;
            for (const std::uint8_t index : word.letters) {
                hash = NextWordHash(hash, index);
            }
            // A set, so that a hash that two words share is counted once when the filter is sized.
            hashes[l].insert(hash);
        }
        tables.languages[l].knownWords = !hashes[l].empty();
    }
    std::size_t count = 0;
    for (const std::set<std::uint64_t>& language : hashes) {
        count += language.size();
    }
    // With no words the filter stays empty, which HoldsWord answers with false.
    if (count == 0) {
        return;
    }
    // Rounded up to whole 64-bit words: 130 bits wanted give (130 + 63) / 64 = 3 words, thus 192
    // bits. The bits are then spread over the rounded size, which is what HoldsWord works out from
    // the span.
    tables.knownWords.assign((count * kKnownWordBitsEach + 63) / 64, 0);
    const std::size_t bitCount = tables.knownWords.size() * 64;
    for (std::size_t l = 0; l < hashes.size(); ++l) {
        for (const std::uint64_t hash : hashes[l]) {
            // The index `l` is part of the hash, so a lookup must pass the language's place in
            // this same order.
            const std::uint64_t mixed = KnownWordMix(l, hash);
            for (std::size_t probe = 0; probe < kKnownWordProbes; ++probe) {
                const std::size_t bit = KnownWordBit(mixed, probe, bitCount);
                tables.knownWords[bit / 64] |= std::uint64_t{1} << (bit % 64);
            }
        }
    }
}

}  // namespace

// Gives the value of the first SET line of an affix file, or hunspell's default when there is
// none. A line with SET and nothing but blanks after it is trimmed to "SET", does not match and is
// passed over.
std::string DictionaryEncoding(std::string_view aff) {
    std::size_t start = 0;
    while (start < aff.size()) {
        std::size_t end = aff.find('\n', start);
        if (end == std::string_view::npos) {
            end = aff.size();
        }
        const std::string_view line = TrimLine(aff.substr(start, end - start));
        if (line.starts_with("SET ") || line.starts_with("SET\t")) {
            std::string_view value = line.substr(4);
            // Skips further blanks, as in "SET   UTF-8"; the minimum keeps the count within the
            // line if none but blanks were left.
            value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
            return std::string(value);
        }
        start = end + 1;
    }
    return "ISO8859-1";
}

// Converts the whole list in one call and gives nothing if iconv does not know the encoding or the
// bytes are not valid in it, so a list is never taken in part.
std::optional<std::u32string> DecodeList(std::string_view bytes, const std::string& encoding) {
    // Naming the byte order keeps iconv from putting a byte order mark before the text.
    iconv_t cd = iconv_open("UTF-32LE", encoding.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    std::string in(bytes);
    // Room for one character for each input byte and one more; should that not be enough, iconv
    // fails and so does the decoding.
    std::u32string out(bytes.size() + 1, U'\0');
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = reinterpret_cast<char*>(out.data());
    std::size_t outLeft = out.size() * sizeof(char32_t);
    const bool failed = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1);
    iconv_close(cd);
    if (failed) {
        return std::nullopt;
    }
    // Cuts off what was not written: 5 bytes make 6 places, 24 bytes; 3 characters leave 12 of
    // them, and 6 - 12 / 4 = 3.
    out.resize(out.size() - outLeft / sizeof(char32_t));
    return out;
}

// Splits each entry into its runs of letters, in lowercase: E-Mail/S gives "e" and "mail", both
// marked as capitalized. Words that occur twice stay twice and so weigh more in the counts. If
// `capitalized` is given, it gets one flag for each word, in the same order.
std::vector<std::u32string> DictionaryWords(std::u32string_view dic,
                                            std::vector<bool>* capitalized) {
    std::vector<std::u32string> words;
    // The search starts at the first line break, since the first line of a hunspell list holds the
    // number of entries; a list of a single line gives no words.
    std::size_t start = dic.find(U'\n');
    while (start != std::u32string_view::npos && start < dic.size()) {
        ++start;
        std::size_t end = dic.find(U'\n', start);
        if (end == std::u32string_view::npos) {
            end = dic.size();
        }
        std::u32string_view line = dic.substr(start, end - start);
        // Leaves `start` on the line break, which the next round steps over, or at the end of the
        // text, which ends the loop.
        start = end;
        // A word ends at its flags, at a blank before its morphology, or at the line's end.
        line = line.substr(0, line.find_first_of(U"/\t \r"));
        if (line.empty() || line.front() == U'#') {
            continue;
        }
        std::u32string word;
        bool capital = false;
        const auto add = [&] {
            words.push_back(std::move(word));
            // A string that was moved from has no certain content, and the next run of letters
            // must start empty.
            word.clear();
            if (capitalized != nullptr) {
                capitalized->push_back(capital);
            }
        };
        for (const char32_t ch : line) {
            if (IsLetter(ch)) {
                // Only the first letter of a run decides; capitals further on leave the flag as it
                // is.
                capital = word.empty() ? Lower(ch) != ch : capital;
                word.push_back(Lower(ch));
            } else if (!word.empty()) {
                add();
            }
        }
        if (!word.empty()) {
            add();
        }
    }
    return words;
}

// Works in passes that build on each other: the alphabets of the scripts from all languages, the
// forms of their letters, the costs of each language by the alphabets' indexes, and last the
// filter. An index is a byte, and 0xFF marks the start of a capitalized word's hash, so an
// alphabet must stay below 255 letters.
ModelTables BuildTables(const std::vector<LanguageWords>& languages) {
    ModelTables tables;
    tables.alphabets.resize(kScripts.size());
    std::vector<std::set<char32_t>> alphabets(kScripts.size());
    for (const LanguageWords& language : languages) {
        std::map<char32_t, std::size_t> counts;
        std::size_t total = 0;
        for (const std::u32string& word : language.words) {
            for (const char32_t ch : word) {
                ++counts[ch];
                ++total;
            }
        }
        const Script& script = kScripts[language.script];
        for (const auto& [ch, count] : counts) {
            // The share is taken within one language, but the letter joins the alphabet of the
            // script, so one language that uses it enough is sufficient.
            if (ch >= script.first && ch <= script.last &&
                static_cast<double>(count) >= kLetterShare * static_cast<double>(total)) {
                alphabets[language.script].insert(ch);
            }
        }
    }
    std::map<char32_t, ModelLetter> forms;
    for (std::size_t s = 0; s < kScripts.size(); ++s) {
        // The set hands the letters over in ascending order, which the binary searches in the
        // alphabet rely on.
        tables.alphabets[s].assign(alphabets[s].begin(), alphabets[s].end());
        std::uint8_t index = 0;
        for (const char32_t ch : tables.alphabets[s]) {
            // The index is raised before it is stored, so the first letter gets 1 and 0 stays free
            // for the edge of a word.
            forms.try_emplace(ch, ModelLetter{ch, static_cast<std::uint8_t>(s), ++index, false});
        }
        // The capitals: each letter's own, then any other of the script's range that
        // lowercases to a letter of the alphabet (Turkish İ).
        const auto addCapital = [&](char32_t capital, char32_t letter) {
            const auto at = std::ranges::lower_bound(tables.alphabets[s], letter);
            if (capital != letter && at != tables.alphabets[s].end() && *at == letter) {
                const auto place = static_cast<std::uint8_t>(at - tables.alphabets[s].begin() + 1);
                forms.try_emplace(capital,
                                  ModelLetter{capital, static_cast<std::uint8_t>(s), place, true});
            }
        };
        for (const char32_t ch : tables.alphabets[s]) {
            addCapital(Upper(ch), ch);
        }
        for (char32_t ch = kScripts[s].first; ch <= kScripts[s].last; ++ch) {
            addCapital(ch, Lower(ch));
        }
    }
    for (const LanguageWords& language : languages) {
        const std::u32string& alphabet = tables.alphabets[language.script];
        // One row and one column more than the letters, for the edge. With 26 letters the side is
        // 27, and the pair of letters 1 and 2 is at 1 * 27 + 2 = 29.
        const std::size_t side = alphabet.size() + 1;
        const auto indexOf = [&](char32_t ch) -> std::size_t {
            const auto at = std::lower_bound(alphabet.begin(), alphabet.end(), ch);
            return at != alphabet.end() && *at == ch
                       ? static_cast<std::size_t>(at - alphabet.begin()) + 1
                       : 0;
        };
        std::vector<double> counts(side * side, 0.0);
        for (const std::u32string& word : language.words) {
            std::size_t before = 0;
            for (const char32_t ch : word) {
                const std::size_t after = indexOf(ch);
                // A letter outside the alphabet is an edge, as a word's end is.
                if (before != 0 || after != 0) {
                    // A word of letters 1 and 2 counts the pairs 0-1, 1-2 and, after the loop,
                    // 2-0. Two edges in a row, as between two letters outside the alphabet, count
                    // for nothing.
                    counts[before * side + after] += 1;
                }
                before = after;
            }
            if (before != 0) {
                counts[before * side] += 1;
            }
        }
        // Each letter's own frequency, which a pair never seen falls back on, so that a
        // letter the language hardly uses stays rare after any letter.
        std::vector<double> alone(side, 0.0);
        double all = 0;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            // The remainder is the column, so this sums how often each letter comes after
            // anything, and in column 0 how often a word ends.
            alone[i % side] += counts[i];
            all += counts[i];
        }
        ModelTables::Language built{language.code, language.script, {}};
        built.costs.resize(side * side);
        for (std::size_t row = 0; row < side; ++row) {
            double rowTotal = 0;
            for (std::size_t column = 0; column < side; ++column) {
                rowTotal += counts[row * side + column];
            }
            // A letter of the script that the language hardly uses costs the most before and
            // after it: a text that has it is seldom in that language.
            const bool rare = row != 0 && alone[row] < kLetterShare * all;
            for (std::size_t column = 0; column < side; ++column) {
                // Column 0 is exempt, as row 0 is above: the edge is no letter and cannot be rare.
                if (rare || (column != 0 && alone[column] < kLetterShare * all)) {
                    built.costs[row * side + column] = 255;
                    continue;
                }
                // Half a count is added to each column, so that none has a probability of zero;
                // over a row these still add up to 1.
                const double prior =
                    (alone[column] + 0.5) / (all + 0.5 * static_cast<double>(side));
                // The prior acts like kPriorWeight further pairs in the row: a row with few pairs
                // stays near it, one with many follows its own counts.
                const double p = (counts[row * side + column] + kPriorWeight * prior) /
                                 (rowTotal + kPriorWeight);
                // A probability of 0.5 costs 0.693 * 16 = 11.09, rounded to 11; one of 0.01 costs
                // 74.
                const double cost = std::round(-std::log(p) * kCostUnitsPerNat);
                // Clamped before the cast, because converting a number beyond a byte's range is
                // undefined; the top, 255, is nearly 16 nats.
                built.costs[row * side + column] =
                    static_cast<std::uint8_t>(std::clamp(cost, 0.0, 255.0));
            }
        }
        tables.languages.push_back(std::move(built));
    }
    // The map is ordered by character, and ClassifyChar's binary search needs the forms in that
    // order.
    for (const auto& [ch, form] : forms) {
        tables.forms.push_back(form);
    }
    // Comes last because it looks letters up in the finished alphabets and sets knownWords on
    // entries of tables.languages, which must already stand in the order of `languages`.
    AddKnownWords(languages, tables);
    return tables;
}

// Writes the arrays before the tables that refer to them. Each language's code becomes part of an
// array's name, so codes must differ and hold only characters that an identifier may have.
void WriteSource(const ModelTables& tables, std::string_view sources, std::ostream& out) {
    out << "// Made at build time by make_letter_model from " << sources << ".\n"
        << "#include \"repair/letter_model.h\"\n\n"
        << "namespace glyphora::repair {\nnamespace {\n\n";
    for (const ModelTables::Language& language : tables.languages) {
        out << "constexpr std::uint8_t kCosts_" << language.code << "[] = {";
        for (std::size_t i = 0; i < language.costs.size(); ++i) {
            // Widened to unsigned, since a stream writes a std::uint8_t as a character.
            out << (i % 24 == 0 ? "\n    " : " ") << unsigned{language.costs[i]} << ',';
        }
        out << "\n};\n\n";
    }
    out << "constexpr std::uint64_t kKnownWords[] = {";
    for (std::size_t i = 0; i < tables.knownWords.size(); ++i) {
        // Hexadecimal stays set on a stream until it is changed, so it is turned back for the
        // decimal numbers that follow.
        out << (i % 4 == 0 ? "\n    " : " ") << "0x" << std::hex << tables.knownWords[i] << std::dec
            << "ULL,";
    }
    // An array has at least one element; the span below takes only those written.
    out << (tables.knownWords.empty() ? "0" : "") << "\n};\n\n";
    out << "constexpr ModelLanguage kLanguages[] = {\n";
    // Keeps the order of the tables, because the filter's hashes contain each language's index.
    for (const ModelTables::Language& language : tables.languages) {
        out << "    {\"" << language.code << "\", " << unsigned{language.script} << ", kCosts_"
            << language.code << ", " << (language.knownWords ? "true" : "false") << "},\n";
    }
    out << "};\n\nconstexpr ModelLetter kForms[] = {\n";
    for (const ModelLetter& form : tables.forms) {
        out << "    {0x" << std::hex << static_cast<std::uint32_t>(form.ch) << std::dec << ", "
            << unsigned{form.script} << ", " << unsigned{form.index} << ", "
            << (form.upper ? "true" : "false") << "},\n";
    }
    out << "};\n\n}  // namespace\n\nconst LetterModel& BuiltLetterModel() {\n"
        << "    static constexpr LetterModel kModel{{";
    // The values follow the order of LetterModel's members: the alphabets' sizes, languages, forms
    // and the filter.
    for (std::size_t s = 0; s < tables.alphabets.size(); ++s) {
        out << (s == 0 ? "" : ", ") << tables.alphabets[s].size();
    }
    out << "}, kLanguages, kForms, std::span(kKnownWords, " << tables.knownWords.size()
        << ")};\n    return kModel;\n}\n\n}  // namespace glyphora::repair\n";
}

}  // namespace glyphora::repair::model
