#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Has lintian check the .deb in the folder DEB_DIR (from make_deb.sh) as Debian would: any
# error or warning fails. The whole report is printed, the informational tags too.
#
#   check_lintian.sh DEB_DIR
set -euo pipefail
deb=$(ls "$1"/glyphora_*.deb)
# Lintian (2.116) leaves a database of what it read in $TMPDIR: a folder of the check's own.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
report=$(TMPDIR=$work lintian --info --display-info --fail-on error,warning "$deb" 2>&1) ||
    status=$?
echo "$report"
if [ $status -ne 0 ] || grep -qE '^[EW]: ' <<<"$report"; then
    echo "lintian: errors or warnings on $(basename "$deb")" >&2
    exit 1
fi
echo "lintian ok: $(basename "$deb")"
