// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "conversions.h"

namespace glyphora::bench {

// Google Benchmark's own table, then one line per job: its throughput at every size, the
// ratio of each to its floor's at the same size, and how its time grows from 64 KiB to
// 1 MiB. With repetitions the figures are medians, which a busy machine disturbs least.
class FloorReport : public benchmark::ConsoleReporter {
  public:
    explicit FloorReport(std::span<const Job> jobs) : jobs_(jobs) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

  private:
    struct Figure {
        double bytesPerSecond = 0;
        double seconds = 0;  // per iteration
    };

    const Figure* Find(std::string_view job, std::size_t size) const;
    // Appends to `missed` the targets that the row misses.
    void PrintRow(const Job& job, std::vector<std::string>& missed) const;

    std::span<const Job> jobs_;
    std::map<std::pair<std::string, std::size_t>, Figure, std::less<>> figures_;
};

}  // namespace glyphora::bench
