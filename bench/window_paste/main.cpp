// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window under a large text: 100,000 characters pasted into the symbol box and converted
// with Enter, offscreen, against its floor, two bare line edits doing the same, and beside
// EncodeSymbols alone, all in one run and interleaved. The times are medians, which a busy
// machine disturbs least, and each ratio is the median of the rounds' own ratios, with the
// middle half of them, so that the machine's drifts, which last longer than a round, cancel.
//
//   glyphora_window_bench [RUNS]      RUNS defaults to 15
#include <QApplication>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "code_texts.h"
#include "paste_jobs.h"
#include "quantile.h"
#include "toolkit/qt_text.h"

namespace glyphora::bench {
namespace {

constexpr std::size_t kTextLength = 100'000;
constexpr int kDefaultRuns = 15;

struct Job {
    const char* name;
    std::function<PasteTimes(PasteJobs&)> run;
    std::vector<PasteTimes> times;
};

struct Spread {
    double median;
    double min;
    double max;
};

Spread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

Spread SpreadOf(const std::vector<PasteTimes>& times, double (*part)(const PasteTimes&)) {
    std::vector<double> values;
    std::transform(times.begin(), times.end(), std::back_inserter(values), part);
    return SpreadOf(std::move(values));
}

void PrintRow(const Job& job) {
    const Spread paste = SpreadOf(job.times, [](const PasteTimes& t) { return t.paste; });
    const Spread convert = SpreadOf(job.times, [](const PasteTimes& t) { return t.convert; });
    const Spread total = SpreadOf(job.times, [](const PasteTimes& t) { return t.Total(); });
    std::printf("%-24s", job.name);
    // EncodeSymbols alone pastes nothing.
    if (paste.max > 0) {
        std::printf(" %9.2f", paste.median);
    } else {
        std::printf(" %9s", "-");
    }
    std::printf(" %9.2f %9.2f   (%.2f to %.2f)\n", convert.median, total.median, total.min,
                total.max);
}

// The rounds' ratios of the total times of `job` to those of `floor`, which ran in the same
// rounds.
std::vector<double> RatiosOf(const Job& job, const Job& floor) {
    std::vector<double> ratios;
    for (std::size_t round = 0; round < job.times.size(); ++round) {
        ratios.push_back(job.times[round].Total() / floor.times[round].Total());
    }
    return ratios;
}

int Run(int runs) {
    PasteJobs jobs(ToQString(Widen(MixedAscii(kTextLength))));
    std::array table{
        Job{"EncodeSymbols alone", &PasteJobs::Pure, {}},
        Job{"bare line edits", &PasteJobs::BareLineEdits, {}},
        Job{"window, panel closed", [](PasteJobs& j) { return j.Window(false); }, {}},
        Job{"window, panel open", [](PasteJobs& j) { return j.Window(true); }, {}},
    };
    // One unmeasured round fills the caches, the glyph cache among them.
    for (Job& job : table) {
        job.run(jobs);
    }
    for (int run = 0; run < runs; ++run) {
        // Each round starts with the next job, so that none always follows the same one.
        for (std::size_t i = 0; i < table.size(); ++i) {
            Job& job = table[(i + static_cast<std::size_t>(run)) % table.size()];
            job.times.push_back(job.run(jobs));
        }
    }

    std::printf("\nThe window under %zu pasted characters, offscreen, %d interleaved runs:\n",
                kTextLength, runs);
    std::printf("%-24s %9s %9s %9s   %s\n", "median ms", "paste", "convert", "total",
                "total min to max");
    for (const Job& job : table) {
        PrintRow(job);
    }
    std::printf("%-24s %-32s %s\n", "ratios of the rounds", "window / bare line edits (floor)",
                "window / EncodeSymbols");
    for (std::size_t i = 2; i < table.size(); ++i) {
        std::printf("%-24s %-32s %s\n", table[i].name,
                    RatioSpread(RatiosOf(table[i], table[1])).c_str(),
                    RatioSpread(RatiosOf(table[i], table[0]), "%.0f").c_str());
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace glyphora::bench

int main(int argc, char* argv[]) {
    // The window is measured offscreen unless a platform is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : glyphora::bench::kDefaultRuns;
    if (runs < 1) {
        std::fputs("usage: glyphora_window_bench [RUNS]\n", stderr);
        return EXIT_FAILURE;
    }
    try {
        return glyphora::bench::Run(runs);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "glyphora_window_bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
