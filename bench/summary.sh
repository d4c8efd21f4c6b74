# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmark scripts: the lines of the summary that `make bench` prints at its
# end, the waits of a user against their floors.

# Appends to file $BENCH_SUMMARY, when it is set, the figure $1: its ratio $2 (the median of
# the pairs' ratios and their middle half) against the target $3 ("at most 1.05", or none),
# met or missed as the mark $4 ("!" for a miss) says, and the note $5 after it, if any.
summary_line() {
    [[ -n ${BENCH_SUMMARY:-} ]] || return 0
    local target="$3: met"
    [[ ${4:-} != *!* ]] || target="$3: missed"
    [[ -n $3 ]] || target="no target"
    printf '%-60s %-21s %s%s\n' "$1" "$2" "$target" "${5:+; $5}" >>"$BENCH_SUMMARY"
}
