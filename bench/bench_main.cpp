// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "code_texts.h"
#include "conversions.h"
#include "floor_report.h"

// Registers each entry of the job table as a benchmark with one argument per text length, then
// runs them through a report built on the same table, which finds its rows by the registered
// names.
int main(int argc, char** argv) {
    using namespace glyphora::bench;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    for (const Job& job : Jobs()) {
        auto* registered = benchmark::RegisterBenchmark(std::string(job.name).c_str(), job.run);
        for (const std::size_t size : kSizes) {
            registered->Arg(static_cast<std::int64_t>(size));
        }
    }
    FloorReport report(Jobs());
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    return 0;
}
