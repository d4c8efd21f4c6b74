#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every libFuzzer target for a while: fuzz/run.sh BUILD_DIR SECONDS.
# Each target starts from its committed seed corpus and keeps what it finds in
# BUILD_DIR/corpus/<target>; a crashing input is saved in fuzz/crashes/<target>/, where
# `make test` replays it from then on.
set -euo pipefail
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)

status=0
for seeds in "$here"/corpus/*/; do
    target=$(basename "$seeds")
    found="$build/corpus/$target"
    log="$build/$target.log"
    mkdir -p "$found"
    echo "fuzz_$target: ${seconds} s"
    if ! "$build/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$here/crashes/$target/" "$found" "$seeds" >"$log" 2>&1; then
        status=1
        tail -n 40 "$log"
        echo "fuzz_$target FAILED; the whole log is $log"
    fi
    grep -E '^(#[0-9]+[[:space:]]+DONE|Done [0-9]+ runs)' "$log" | sed 's/^/  /' || true
done
exit "$status"
