#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and memory of the program against a floor, a bare Qt window with the same
# kinds of widgets and none of the program's logic. One Xvfb server, no window manager; the
# two programs run interleaved, RUNS times each, after one unmeasured run each that fills
# the caches. Start-up is the time from starting a program until its window is mapped;
# memory is its resident set one second later.
#
#   bench/startup.sh [RUNS]      RUNS defaults to $RUNS, then to 15
#   BENCH_BUILD=dir              the Release build tree (default: build-bench)
set -euo pipefail

runs=${1:-${RUNS:-15}}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD:-build-bench}
[[ $build = /* ]] || build=$root/$build
program=$build/bin/glyphora
floor=$build/bench/startup/glyphora_startup_floor
probe=$build/bench/startup/glyphora_startup_probe

# The issue's targets, program / floor.
max_startup_ratio=1.15
max_memory_ratio=1.15

for binary in "$program" "$floor" "$probe"; do
    if [[ ! -x $binary ]]; then
        echo "startup.sh: $binary is missing; build the target glyphora_startup_bench" >&2
        exit 1
    fi
done

work=$(mktemp -d)
xvfb_pid=
# shellcheck source=../tests/x11/xvfb.sh
source "$root/tests/x11/xvfb.sh"
cleanup() {
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work"

# Both programs see the same display, locale and platform.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR

"$probe" "$program" >/dev/null
"$probe" "$floor" >/dev/null
for ((run = 1; run <= runs; run++)); do
    # Alternating the order spreads any drift of the machine over both.
    if ((run % 2)); then order=(program floor); else order=(floor program); fi
    for name in "${order[@]}"; do
        binary=$program
        [[ $name = floor ]] && binary=$floor
        "$probe" "$binary" >>"$work/$name"
    done
done

# "median min max" of column $1 of file $2, divided by $3.
stats() {
    cut -d ' ' -f "$1" "$2" | sort -g | awk -v scale="$3" '
        { value[NR] = $1 / scale }
        END {
            median = NR % 2 ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2
            printf "%.1f %.1f %.1f\n", median, value[1], value[NR]
        }'
}

read -r p_ms p_ms_min p_ms_max < <(stats 1 "$work/program" 1)
read -r f_ms f_ms_min f_ms_max < <(stats 1 "$work/floor" 1)
read -r p_mib p_mib_min p_mib_max < <(stats 2 "$work/program" 1024)
read -r f_mib f_mib_min f_mib_max < <(stats 2 "$work/floor" 1024)

awk -v runs="$runs" \
    -v p_ms="$p_ms" -v p_ms_min="$p_ms_min" -v p_ms_max="$p_ms_max" \
    -v f_ms="$f_ms" -v f_ms_min="$f_ms_min" -v f_ms_max="$f_ms_max" \
    -v p_mib="$p_mib" -v p_mib_min="$p_mib_min" -v p_mib_max="$p_mib_max" \
    -v f_mib="$f_mib" -v f_mib_min="$f_mib_min" -v f_mib_max="$f_mib_max" \
    -v max_startup="$max_startup_ratio" -v max_memory="$max_memory_ratio" 'BEGIN {
    printf "\nStart-up under Xvfb, %d interleaved runs each: median (min to max)\n", runs
    printf "%-10s %30s %30s\n", "", "window mapped after, ms", "resident 1 s later, MiB"
    printf "%-10s %14.1f (%5.1f to %5.1f) %14.1f (%5.1f to %5.1f)\n", "program",
           p_ms, p_ms_min, p_ms_max, p_mib, p_mib_min, p_mib_max
    printf "%-10s %14.1f (%5.1f to %5.1f) %14.1f (%5.1f to %5.1f)\n", "floor",
           f_ms, f_ms_min, f_ms_max, f_mib, f_mib_min, f_mib_max
    startup = p_ms / f_ms
    memory = p_mib / f_mib
    printf "%-10s %14.2f%s%31.2f%s\n", "ratio", startup, startup <= max_startup ? " " : "!",
           memory, memory <= max_memory ? " " : "!"
    printf "\nTargets: program / floor at most %.2f for start-up and %.2f for memory. ", \
           max_startup, max_memory
    printf "\"!\" marks a miss.\n"
    if (startup <= max_startup && memory <= max_memory) print "All targets met."
}'
