#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and memory of the program against a floor, a bare Qt window with the same
# kinds of widgets and none of the program's logic; beside them an empty window (one QWidget
# shown), the least a Qt Widgets program does to be mapped, which shows what the widgets
# themselves cost. One Xvfb server, no window manager; the three programs run interleaved,
# RUNS times each, after one unmeasured run each that fills the caches. Start-up is the time from
# starting a program until its window is mapped; memory is its resident set one second
# later, when the shared objects it has mapped are counted too.
#
#   bench/startup.sh [RUNS]      RUNS defaults to $RUNS, then to 15
#   BENCH_BUILD=dir              the Release build tree (default: build-bench)
set -euo pipefail

runs=${1:-${RUNS:-15}}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD:-build-bench}
[[ $build = /* ]] || build=$root/$build
program=$build/bin/glyphora
empty=$build/bench/startup/glyphora_startup_empty_window
floor=$build/bench/startup/glyphora_startup_floor
probe=$build/bench/startup/glyphora_startup_probe

# The targets, program / floor.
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

declare -A binaries=([program]=$program [empty]=$empty [floor]=$floor)
names=(program empty floor)
for name in "${names[@]}"; do
    "$probe" "${binaries[$name]}" >/dev/null
done
for ((run = 0; run < runs; run++)); do
    # Each round starts with the next program, which spreads any drift of the machine over all.
    for ((i = 0; i < ${#names[@]}; i++)); do
        name=${names[$(((i + run) % ${#names[@]}))]}
        "$probe" "${binaries[$name]}" >>"$work/$name"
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
read -r b_ms b_ms_min b_ms_max < <(stats 1 "$work/empty" 1)
read -r f_ms f_ms_min f_ms_max < <(stats 1 "$work/floor" 1)
read -r p_mib p_mib_min p_mib_max < <(stats 2 "$work/program" 1024)
read -r b_mib b_mib_min b_mib_max < <(stats 2 "$work/empty" 1024)
read -r f_mib f_mib_min f_mib_max < <(stats 2 "$work/floor" 1024)
read -r p_so _ < <(stats 3 "$work/program" 1)
read -r b_so _ < <(stats 3 "$work/empty" 1)
read -r f_so _ < <(stats 3 "$work/floor" 1)

awk -v runs="$runs" \
    -v p_ms="$p_ms" -v p_ms_min="$p_ms_min" -v p_ms_max="$p_ms_max" \
    -v b_ms="$b_ms" -v b_ms_min="$b_ms_min" -v b_ms_max="$b_ms_max" \
    -v f_ms="$f_ms" -v f_ms_min="$f_ms_min" -v f_ms_max="$f_ms_max" \
    -v p_mib="$p_mib" -v p_mib_min="$p_mib_min" -v p_mib_max="$p_mib_max" \
    -v b_mib="$b_mib" -v b_mib_min="$b_mib_min" -v b_mib_max="$b_mib_max" \
    -v f_mib="$f_mib" -v f_mib_min="$f_mib_min" -v f_mib_max="$f_mib_max" \
    -v p_so="$p_so" -v b_so="$b_so" -v f_so="$f_so" \
    -v max_startup="$max_startup_ratio" -v max_memory="$max_memory_ratio" 'BEGIN {
    printf "\nStart-up under Xvfb, %d interleaved runs each: median (min to max)\n", runs
    printf "%-16s %30s %30s %8s\n", "", "window mapped after, ms", "resident 1 s later, MiB",
           "objects"
    row("program", p_ms, p_ms_min, p_ms_max, p_mib, p_mib_min, p_mib_max, p_so)
    row("floor", f_ms, f_ms_min, f_ms_max, f_mib, f_mib_min, f_mib_max, f_so)
    row("empty window", b_ms, b_ms_min, b_ms_max, b_mib, b_mib_min, b_mib_max, b_so)
    startup = p_ms / f_ms
    memory = p_mib / f_mib
    printf "%-16s %14.2f%s%31.2f%s\n", "program / floor", startup,
           startup <= max_startup ? " " : "!", memory, memory <= max_memory ? " " : "!"
    printf "%-16s %14.2f %30.2f\n", "floor / empty", f_ms / b_ms, f_mib / b_mib
    printf "\nTargets: program / floor at most %.2f for start-up and %.2f for memory. ", \
           max_startup, max_memory
    printf "\"!\" marks a miss.\n"
    if (startup <= max_startup && memory <= max_memory) print "All targets met."
}
function row(name, ms, ms_min, ms_max, mib, mib_min, mib_max, objects) {
    printf "%-16s %14.1f (%5.1f to %5.1f) %14.1f (%5.1f to %5.1f) %8d\n", name, ms, ms_min,
           ms_max, mib, mib_min, mib_max, objects
}'
