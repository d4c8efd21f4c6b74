#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop search service against a bare core application that takes the same bus name,
# in one run: each on a session bus of its own that starts it from an activation file, as a
# desktop's bus does, timed from the first call to its answer, and per call once running;
# the driver asks the two in pairs and gives the medians of the pairs' ratios.
#
#   bench/search_activation.sh [RUNS]   RUNS (default 21) times 6 activations of each, as one
#                                       start is short and the machines are noisy
#   BENCH_BUILD=dir                     the Release build tree (default: build-bench)
#   BENCH_SUMMARY=file                  where `make bench` gathers its summary (see summary.sh)
set -euo pipefail

runs=$((${1:-21} * 6))
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD:-build-bench}
[[ $build = /* ]] || build=$root/$build
# The build tree holds the service where it is installed, relative to the prefix.
service=$build/libexec/glyphora/glyphora-search-provider
floor=$build/bench/search_activation/glyphora_search_floor
driver=$build/bench/search_activation/glyphora_search_bench
for binary in "$service" "$floor" "$driver"; do
    if [[ ! -x $binary ]]; then
        echo "search_activation.sh: $binary is missing; build the target glyphora_search_benches" >&2
        exit 1
    fi
done

# shellcheck source=summary.sh
source "$root/bench/summary.sh"

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
export LC_ALL=C.UTF-8 LANGUAGE=en

# Starts a bus whose one activation file starts "$2..."; its address goes to file $1.
start_bus() {
    local name=$1
    shift
    mkdir -p "$work/$name/dbus-1/services"
    printf '[D-BUS Service]\nName=org.glyphora.Glyphora.SearchProvider\nExec=%s\n' "$*" \
        >"$work/$name/dbus-1/services/org.glyphora.Glyphora.SearchProvider.service"
    XDG_DATA_DIRS=$work/$name XDG_DATA_HOME=$work/$name dbus-daemon --session --nofork \
        --print-address=3 3>"$work/$name.address" 2>/dev/null &
    pids+=($!)
    for _ in $(seq 100); do
        [[ -s $work/$name.address ]] && return
        sleep 0.05
    done
    echo "search_activation.sh: the bus for $name did not start" >&2
    exit 1
}
start_bus program "$service"
start_bus floor "$floor"
"$driver" "$(head -n 1 "$work/program.address")" "$(head -n 1 "$work/floor.address")" "$runs" |
    tee "$work/driver"
# The driver's line of the activation ends in its ratio, its middle half and the mark.
ratio='[0-9.]* ([0-9.]* to [0-9.]*)'
summary_line "search: activation to first answer / bare Qt Core program" \
    "$(sed -n "s/^activation to first answer .* ms *\\($ratio\\).*/\\1/p" "$work/driver")" \
    "$(sed -n 's/^Target: the activation \(at most [0-9.]*\) times.*/\1/p' "$work/driver")" \
    "$(grep '^activation to first answer' "$work/driver")"
