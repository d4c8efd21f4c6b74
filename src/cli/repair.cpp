// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Garbled text read back: the pair of pages that garbled it, chosen from its beginning, and
// the reading through it.

#include <unistd.h>

#include <QString>

#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/outcome.h"
#include "cli/streams.h"
#include "messages/catalogues.h"
#include "messages/say.h"
#include "repair/read_back.h"
#include "repair/readings.h"

namespace glyphora::cli {
namespace {

using repair::Garbling;

const char* const kAsItIs = QT_TRANSLATE_NOOP("Messages", "the text reads best as it is");
const char* const kNoPage =
    QT_TRANSLATE_NOOP("Messages", "no code page has a code for every character of the text");

// Says why a text stays as it is: no page holds it, or it reads best so.
void SayStays(const repair::Ranking& ranking) {
    Say(Translate("Messages", ranking.held ? kAsItIs : kNoPage).toStdString());
}

QString Name(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The repair of a text that begins with `sample`, said on standard error; nothing when it
// stays as it is, which is said too.
std::optional<Garbling> ChooseRepair(TextView sample, bool complete) {
    const repair::Ranking ranking = repair::RankReadings(sample, complete);
    const std::optional<repair::Reading> best = repair::BestRepair(ranking);
    if (best) {
        Say(Translate("Messages", "written in %1, read as %2")
                .arg(Name(repair::WrittenName(best->garbling)),
                     Name(repair::ReadName(best->garbling)))
                .toStdString());
        return best->garbling;
    }
    SayStays(ranking);
    return std::nullopt;
}

// Where the chosen pair did not serve the text beyond its sample.
bool SayFaults(const repair::ReadBack& back, const Garbling& garbling) {
    if (back.Unheld() != 0) {
        Say(Translate("Messages", "%1 character(s) have no code in %2 and were kept as they are",
                      nullptr, PluralOf(back.Unheld()))
                .arg(QString::number(back.Unheld()), Name(repair::ReadName(garbling)))
                .toStdString());
    }
    if (back.Invalid() != 0) {
        Say(Translate("Messages",
                      "%1 code(s) are no UTF-8 or no character of %2 and were read as U+FFFD",
                      nullptr, PluralOf(back.Invalid()))
                .arg(QString::number(back.Invalid()), Name(repair::WrittenName(garbling)))
                .toStdString());
    }
    return back.Unheld() == 0 && back.Invalid() == 0;
}

// Repairs standard input a part at a time: the pair is chosen from its first
// kSampleChars characters, and the rest is read back as it comes.
int RepairInput(Outcome& outcome, Output& out) {
    std::optional<repair::ReadBack> back;
    std::optional<Garbling> garbling;
    bool chosen = false;
    std::string bytes;
    const auto write = [&](TextView text, bool atEnd) {
        if (!back) {
            WriteText(text, out);
            return;
        }
        bytes.clear();
        back->Add(text, atEnd, bytes);
        out.Write(bytes);
    };
    const auto choose = [&](TextView sample, bool complete) {
        garbling = ChooseRepair(sample, complete);
        if (garbling) {
            back.emplace(*garbling);
        }
        chosen = true;
    };
    Text text;
    std::optional<std::size_t> invalidAt;
    const bool read = ReadText(
        STDIN_FILENO, text,
        [&] {
            if (!chosen) {
                if (text.size() < repair::kSampleChars) {
                    return true;
                }
                choose(text, false);
            }
            write(text, false);
            text.clear();
            return !out.Stopped();
        },
        invalidAt);
    if (outcome.ReadWhole(read, invalidAt)) {
        if (!chosen) {
            choose(text, true);
        }
        write(text, true);
    }
    out.Flush();
    const bool whole = !back || SayFaults(*back, *garbling);
    const int status = outcome.Finish(out);
    return status == kDone && (!garbling || !whole) && !out.Closed() ? kBadInput : status;
}

}  // namespace

int Repair(std::span<const Text> texts) {
    Outcome outcome;
    Output out(STDOUT_FILENO);
    if (texts.empty()) {
        return RepairInput(outcome, out);
    }
    bool allRepaired = true;
    for (const Text& text : texts) {
        const TextView sample = TextView(text).substr(0, repair::kSampleChars);
        const std::optional<Garbling> garbling = ChooseRepair(sample, sample.size() == text.size());
        const std::optional<Text> reading =
            garbling ? repair::ReadBackText(text, *garbling) : std::nullopt;
        allRepaired = allRepaired && reading.has_value();
        if (garbling && !reading) {
            // The pair chosen from the beginning does not serve the rest.
            repair::ReadBack back(*garbling);
            std::string bytes;
            back.Add(text, true, bytes);
            out.Write(bytes);
            out.Flush();
            SayFaults(back, *garbling);
        } else {
            WriteText(reading ? *reading : text, out);
        }
        out.Write("\n");
    }
    const int status = outcome.Finish(out);
    return status == kDone && !allRepaired && !out.Closed() ? kBadInput : status;
}

int RepairOnEveryPage(std::span<const Text> texts) {
    Outcome outcome;
    Output out(STDOUT_FILENO);
    const std::optional<Text> text = OneText(texts, outcome);
    if (!text) {
        return outcome.Finish(out);
    }
    const TextView sample = TextView(*text).substr(0, repair::kSampleChars);
    const repair::Ranking ranking = repair::RankReadings(sample, sample.size() == text->size());
    bool any = false;
    for (const repair::Reading& reading : ranking.readings) {
        if (out.Stopped()) {
            break;
        }
        if (!repair::ReadsBetter(reading, ranking)) {
            continue;
        }
        repair::ReadBack back(reading.garbling);
        std::string line;
        line.append(repair::WrittenName(reading.garbling)).append("\t");
        line.append(repair::ReadName(reading.garbling)).append("\t");
        back.Add(*text, true, line);
        // A pair that the sample allowed but the rest of the text does not is no reading.
        if (back.Unheld() == 0 && back.Invalid() == 0) {
            out.Write(line);
            out.Write("\n");
            any = true;
        }
    }
    const int status = outcome.Finish(out);
    if (status == kDone && !any && !out.Closed()) {
        SayStays(ranking);
        return kBadInput;
    }
    return status;
}

}  // namespace glyphora::cli
