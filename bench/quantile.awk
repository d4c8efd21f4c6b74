# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The functions that the benchmark scripts' awk programs begin with (mawk has no sort).

# Sorts a[1..n] in place; the arrays of a benchmark hold a few hundred values at most.
function sort(a, n,    i, j, v) {
    for (i = 2; i <= n; i++) {
        v = a[i]
        for (j = i - 1; j >= 1 && a[j] > v; j--) a[j + 1] = a[j]
        a[j + 1] = v
    }
}

# The quantile p (0 to 1) of a[1..n], interpolated between the two nearest ranks: 0.5 is the
# median, 0.25 and 0.75 the quartiles. Sorts a.
function quantile(a, n, p,    at, low) {
    sort(a, n)
    at = 1 + (n - 1) * p
    low = int(at)
    return low >= n ? a[n] : a[low] + (at - low) * (a[low + 1] - a[low])
}
