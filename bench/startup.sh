#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and memory of the program against two floors: an empty window (one QWidget
# shown), the least a Qt Widgets program does to be mapped, and a bare Qt window with the
# same kinds of widgets and none of the program's logic, which shows what the widgets
# themselves cost. One Xvfb server, no window manager. The three programs run in rounds, one
# after another, each round starting with the next of them, after one unmeasured run each
# that fills the caches; each round gives its own ratios, and the figures are the medians of
# the rounds' ratios with the middle half of them (the quartiles), so that the machine's
# drifts, which last longer than a round, cancel. Start-up is the time from starting a program
# until its window is mapped; memory is its resident set one second later, when the shared
# objects it has mapped are counted too, in the first three rounds.
#
#   bench/startup.sh [RUNS]      RUNS rounds, default $RUNS, then 21
#   BENCH_BUILD=dir              the Release build tree (default: build-bench)
#   BENCH_SUMMARY=file           where `make bench` gathers its summary (see summary.sh)
set -euo pipefail

runs=${1:-${RUNS:-21}}
memory_runs=$((runs < 3 ? runs : 3))
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD:-build-bench}
[[ $build = /* ]] || build=$root/$build
program=$build/bin/glyphora
empty=$build/bench/startup/glyphora_startup_empty_window
floor=$build/bench/startup/glyphora_startup_floor
probe=$build/bench/startup/glyphora_startup_probe

# The targets, both against the widgets' floor: an empty window maps in about half the time
# that any window with these widgets takes, so the empty window shows that cost and holds no
# target.
max_startup_ratio=1.05
max_memory_ratio=1.15

for binary in "$program" "$empty" "$floor" "$probe"; do
    if [[ ! -x $binary ]]; then
        echo "startup.sh: $binary is missing; build the target glyphora_startup_bench" >&2
        exit 1
    fi
done

work=$(mktemp -d)
xvfb_pid=
# shellcheck source=../tests/x11/xvfb.sh
source "$root/tests/x11/xvfb.sh"
# shellcheck source=summary.sh
source "$root/bench/summary.sh"
quantiles=$(cat "$root/bench/quantile.awk")
cleanup() {
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work"

# The three programs see the same display, locale and platform.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR

names=(program floor empty)
declare -A binaries=([program]=$program [floor]=$floor [empty]=$empty)
for name in "${names[@]}"; do
    "$probe" --map-only "${binaries[$name]}" >/dev/null
done
# Each round appends "program floor empty" milliseconds to file rounds, and in the first
# rounds "program floor empty" KiB and shared objects to files memory and objects.
for ((run = 0; run < runs; run++)); do
    declare -A ms=() kib=() objects=()
    for ((i = 0; i < ${#names[@]}; i++)); do
        name=${names[$(((i + run) % ${#names[@]}))]}
        if ((run < memory_runs)); then
            result=$("$probe" "${binaries[$name]}")
            read -r "ms[$name]" "kib[$name]" "objects[$name]" <<<"$result"
        else
            ms[$name]=$("$probe" --map-only "${binaries[$name]}")
        fi
    done
    echo "${ms[program]} ${ms[floor]} ${ms[empty]}" >>"$work/rounds"
    if ((run < memory_runs)); then
        echo "${kib[program]} ${kib[floor]} ${kib[empty]}" >>"$work/memory"
        echo "${objects[program]} ${objects[floor]} ${objects[empty]}" >>"$work/objects"
    fi
done

awk -v runs="$runs" -v memory_runs="$memory_runs" -v max_startup="$max_startup_ratio" \
    -v max_memory="$max_memory_ratio" -v summary="$work/summary" "$quantiles"'
    # "median (q1 to q3)" of a[1..n] in format f.
    function spread(a, n, f) {
        return sprintf(f " (" f " to " f ")", quantile(a, n, 0.5), quantile(a, n, 0.25),
                       quantile(a, n, 0.75))
    }
    FILENAME ~ /rounds$/ {
        n++
        for (c = 1; c <= 3; c++) ms[c, n] = $c
        startup_empty[n] = $1 / $3; startup_floor[n] = $1 / $2; floor_empty[n] = $2 / $3
    }
    FILENAME ~ /memory$/ {
        m++
        for (c = 1; c <= 3; c++) mib[c, m] = $c / 1024
        memory_floor[m] = $1 / $2; memory_empty[m] = $1 / $3
    }
    FILENAME ~ /objects$/ { o++; for (c = 1; c <= 3; c++) objects[c, o] = $c }
    END {
        printf "\nStart-up under Xvfb, %d rounds of the three, each in another order: ", runs
        printf "median (middle half)\n"
        printf "%-42s %25s %12s %8s\n", "", "window mapped after, ms", "resident, MiB",
               "objects"
        split("program|widgets floor: the same kinds of widgets|empty window: one QWidget shown",
              label, "|")
        for (c = 1; c <= 3; c++) {
            for (i = 1; i <= n; i++) column[i] = ms[c, i]
            line = sprintf("%-42s %25s", label[c], spread(column, n, "%.1f"))
            for (i = 1; i <= m; i++) column[i] = mib[c, i]
            line = line sprintf(" %12.1f", quantile(column, m, 0.5))
            for (i = 1; i <= o; i++) column[i] = objects[c, i]
            printf "%s %8d\n", line, quantile(column, o, 0.5)
        }
        printf "\nThe ratios of the rounds (memory: of the first %d)\n", memory_runs
        startup = quantile(startup_floor, n, 0.5)
        # For the summary: "ratio|mark" of the two start-up figures.
        print spread(startup_floor, n, "%.2f") "|" (startup <= max_startup ? "" : "!") >summary
        print spread(startup_empty, n, "%.2f") "|" >summary
        printf "%-42s %25s%s\n", "start-up, program / widgets floor",
               spread(startup_floor, n, "%.2f"), startup <= max_startup ? "" : " !"
        printf "%-42s %25s\n", "start-up, program / empty window", spread(startup_empty, n, "%.2f")
        printf "%-42s %25s\n", "start-up, widgets floor / empty window",
               spread(floor_empty, n, "%.2f")
        memory = quantile(memory_floor, m, 0.5)
        printf "%-42s %25s%s\n", "memory, program / widgets floor",
               spread(memory_floor, m, "%.2f"), memory <= max_memory ? "" : " !"
        printf "%-42s %25s\n", "memory, program / empty window", spread(memory_empty, m, "%.2f")
        printf "\nTargets: the start-up at most %.2f times the widgets floor'"'"'s, ", max_startup
        printf "the memory at most %.2f times\nthe widgets floor'"'"'s. ", max_memory
        printf "\"!\" marks a miss of a median.\n"
        if (startup <= max_startup && memory <= max_memory) print "All targets of the start-up met."
    }' "$work/rounds" "$work/memory" "$work/objects"
{
    IFS='|' read -r ratio mark
    summary_line "window: exec to mapped / bare window, the same widgets" "$ratio" \
        "at most $max_startup_ratio" "$mark"
    IFS='|' read -r ratio mark
    summary_line "window: exec to mapped / empty window (one QWidget)" "$ratio" "" "$mark"
} <"$work/summary"
