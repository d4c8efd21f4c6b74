#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb into a scratch folder and has lintian check it as Debian would: any error
# or warning fails. The whole report is printed, the informational tags too.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >/dev/null
deb=$(ls "$out"/glyphora_*.deb)
status=0
report=$(lintian --info --display-info --fail-on error,warning "$deb" 2>&1) || status=$?
echo "$report"
if [ $status -ne 0 ] || grep -qE '^[EW]: ' <<<"$report"; then
    echo "lintian: errors or warnings on $(basename "$deb")" >&2
    exit 1
fi
echo "lintian ok: $(basename "$deb")"
