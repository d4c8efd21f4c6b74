// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <benchmark/benchmark.h>

#include <span>
#include <string_view>

namespace glyphora::bench {

// One measured job, run at every size of `kSizes`.
struct Job {
    std::string_view name;
    // The job whose throughput this one is held against; empty for a floor itself.
    std::string_view floor;
    void (*run)(benchmark::State&);
};

// The floors first, then the conversions.
std::span<const Job> Jobs();

}  // namespace glyphora::bench
