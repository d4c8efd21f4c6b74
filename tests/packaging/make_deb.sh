#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb of the build folder afresh into OUT, for the tests that check it:
#
#   make_deb.sh BUILD OUT
set -euo pipefail
build=$1 out=$2
rm -rf "$out"
cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >/dev/null
ls "$out"/glyphora_*.deb
