// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "convert/plain_number.h"

namespace glyphora {
namespace {

constexpr std::size_t kMaxSignificantDigits = 15;
// Below 0.0001 the conversion switches to exponent notation: at most three zeros may
// follow the decimal point before the first significant digit.
constexpr std::size_t kMaxLeadingFractionZeros = 3;

constexpr bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

std::optional<std::int64_t> RoundedPlainNumber(TextView s, char16_t decimalSeparator) {
    std::size_t pos = 0;
    const bool negative = pos < s.size() && s[pos] == u'-';
    if (negative) {
        ++pos;
    }

    const std::size_t intStart = pos;
    while (pos < s.size() && IsDigit(s[pos])) {
        ++pos;
    }
    const TextView integer = s.substr(intStart, pos - intStart);
    if (integer.empty() || (integer.size() > 1 && integer[0] == u'0')) {
        return std::nullopt;
    }

    TextView fraction;
    if (pos < s.size()) {
        // The conversion writes the user's separator, so only a "." setting writes fractions.
        if (s[pos] != u'.' || decimalSeparator != u'.') {
            return std::nullopt;
        }
        fraction = s.substr(pos + 1);
        if (fraction.empty() || fraction.back() == u'0') {
            return std::nullopt;
        }
        for (const char16_t c : fraction) {
            if (!IsDigit(c)) {
                return std::nullopt;
            }
        }
    }

    const bool zeroInteger = integer == u"0";
    std::size_t significant = integer.size() + fraction.size();
    if (zeroInteger) {
        const std::size_t leadingZeros = fraction.find_first_not_of(u'0');
        if (fraction.empty()) {
            // Zero itself: written "0", never "-0".
            if (negative) {
                return std::nullopt;
            }
        } else if (leadingZeros > kMaxLeadingFractionZeros) {
            return std::nullopt;
        }
        significant = fraction.empty() ? 1 : fraction.size() - leadingZeros;
    }
    if (significant > kMaxSignificantDigits) {
        return std::nullopt;
    }

    std::int64_t value = 0;
    for (const char16_t c : integer) {
        value = value * 10 + (c - u'0');
    }
    if (!fraction.empty()) {
        // The fraction's last digit is never 0, so "5" alone is exactly one half.
        const bool half = fraction == u"5";
        const bool aboveHalf = fraction[0] > u'5' || (fraction[0] == u'5' && !half);
        if (aboveHalf || (half && value % 2 == 1)) {
            ++value;
        }
    }
    return negative ? -value : value;
}

}  // namespace glyphora
