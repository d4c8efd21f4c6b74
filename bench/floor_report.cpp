// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "floor_report.h"

#include <cstdio>
#include <string>
#include <vector>

#include "code_texts.h"

namespace glyphora::bench {
namespace {

// The targets: within a third of the floor, and close to linear.
constexpr double kMinRatio = 1.0 / 3.0;
// 1 MiB is 16 times 64 KiB, so these bounds leave a margin of 4 on either side of linear growth.
constexpr double kMinGrowth = 12;
constexpr double kMaxGrowth = 20;

// Google Benchmark 1.8 replaced a run's error_occurred with skipped, which also tells of a
// run that skipped itself; neither kind of run has a time.
template <typename Run>
bool Failed(const Run& run) {
    // The test depends on the template parameter, so the branch naming a member that the installed
    // library lacks is discarded instead of failing to compile.
    if constexpr (requires { run.skipped; }) {
        return static_cast<bool>(run.skipped);
    } else {
        return run.error_occurred;
    }
}

// Lets through one figure per job and size: the median when runs are repeated, otherwise the
// single run. Single repetitions and the other aggregates share the median's key and would
// overwrite it.
bool Counts(const benchmark::BenchmarkReporter::Run& run) {
    if (Failed(run)) {
        return false;
    }
    if (run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate) {
        return run.aggregate_name == "median";
    }
    return run.repetitions <= 1;
}

// "64 KiB", "1 MiB"
std::string SizeName(std::size_t size) {
    return size % (std::size_t{1} << 20) == 0 ? std::to_string(size >> 20) + " MiB"
                                              : std::to_string(size >> 10) + " KiB";
}

}  // namespace

void FloorReport::ReportRuns(const std::vector<Run>& runs) {
    // The base class prints the usual table; the loop below only collects figures for the closing
    // one.
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (!Counts(run)) {
            continue;
        }
        const auto rate = run.counters.find("bytes_per_second");
        if (rate == run.counters.end()) {
            continue;
        }
        // Each job is registered with the text length as its sole argument, so the argument text
        // is a plain number such as "65536".
        const std::size_t size = std::stoul(run.run_name.args);
        // The adjusted CPU time is per iteration in the run's own unit; dividing by that unit's
        // multiplier gives seconds, so 2500 ns / 1e9 = 0.0000025 s.
        figures_[{run.run_name.function_name, size}] = {
            rate->second.value,
            run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit)};
    }
}

const FloorReport::Figure* FloorReport::Find(std::string_view job, std::size_t size) const {
    const auto found = figures_.find(std::pair{std::string(job), size});
    return found == figures_.end() ? nullptr : &found->second;
}

// Runs after the last results are in, since a row needs its floor's figures as well as its own.
// PrintRow fills the list of misses while the rows print, so the verdict has to follow them.
void FloorReport::Finalize() {
    std::printf("\n%-26s", "MB/s (ratio to floor)");
    for (const std::size_t size : kSizes) {
        std::printf("%19s    ", SizeName(size).c_str());
    }
    std::printf("  growth 1 MiB/64 KiB\n");

    std::vector<std::string> missed;
    for (const Job& job : jobs_) {
        PrintRow(job, missed);
    }

    std::printf(
        "\nTargets: every conversion at least %.2f of its floor's throughput; growth "
        "between %.0f and %.0f (linear is 16). \"!\" marks a miss.\n",
        kMinRatio, kMinGrowth, kMaxGrowth);
    if (missed.empty()) {
        std::printf("All targets met.\n");
    }
    for (const std::string& miss : missed) {
        std::printf("Missed: %s\n", miss.c_str());
    }
}

void FloorReport::PrintRow(const Job& job, std::vector<std::string>& missed) const {
    const Figure* small = Find(job.name, kSizes[1]);
    const Figure* large = Find(job.name, kSizes[2]);
    if (Find(job.name, kSizes[0]) == nullptr && small == nullptr && large == nullptr) {
        return;  // filtered out of this run
    }
    const bool isFloor = job.floor.empty();
    // The name is a string_view, which need not end in a null, so its length is passed as the
    // precision.
    std::printf("%-26.*s", static_cast<int>(job.name.size()), job.name.data());
    for (const std::size_t size : kSizes) {
        const Figure* figure = Find(job.name, size);
        const Figure* floor = isFloor ? nullptr : Find(job.floor, size);
        if (figure == nullptr) {
            std::printf("%11s%12s", "-", "");
            continue;
        }
        std::printf("%11.1f", figure->bytesPerSecond / 1e6);
        // Pads to the 12 characters that a ratio with its mark takes, which keeps the columns
        // aligned for floors and for sizes whose floor has no figure.
        if (floor == nullptr) {
            std::printf("%12s", "");
            continue;
        }
        // 300 MB/s against a floor of 800 gives 0.38 and passes; 240 gives 0.30 and is marked.
        const double ratio = figure->bytesPerSecond / floor->bytesPerSecond;
        const bool met = ratio >= kMinRatio;
        std::printf(" (%5.2f)%s   ", ratio, met ? " " : "!");
        if (!met) {
            missed.push_back(std::string(job.name) + " ratio at " + SizeName(size));
        }
    }
    if (small != nullptr && large != nullptr) {
        const double growth = large->seconds / small->seconds;
        // A floor's growth is printed but not judged. For a conversion, 1 ms growing to 16 ms
        // gives 16 and passes, while 22 ms is a miss.
        const bool met = isFloor || (growth >= kMinGrowth && growth <= kMaxGrowth);
        std::printf("  %6.1f%s", growth, met ? "" : "!");
        if (!met) {
            missed.push_back(std::string(job.name) + " growth");
        }
    }
    std::printf("\n");
}

}  // namespace glyphora::bench
