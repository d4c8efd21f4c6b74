// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace glyphora::bench {

// The quantile p (0 to 1) of `values`, interpolated between the two nearest ranks: 0.5 is
// the median, 0.25 and 0.75 the quartiles.
inline double Quantile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const double at = p * static_cast<double>(values.size() - 1);
    const auto low = static_cast<std::size_t>(at);
    if (low + 1 >= values.size()) {
        return values.back();
    }
    return values[low] + (at - static_cast<double>(low)) * (values[low + 1] - values[low]);
}

// "1.02 (0.98 to 1.07)": the median of the ratios and the middle half of them, the
// quartiles, as the benchmarks print a figure of pairs of runs.
inline std::string RatioSpread(const std::vector<double>& ratios, const char* format = "%.2f") {
    const std::string pattern = std::string(format) + " (" + format + " to " + format + ")";
    char text[96];
    std::snprintf(text, sizeof text, pattern.c_str(), Quantile(ratios, 0.5), Quantile(ratios, 0.25),
                  Quantile(ratios, 0.75));
    return text;
}

}  // namespace glyphora::bench
