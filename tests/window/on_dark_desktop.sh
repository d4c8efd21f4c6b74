#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a window test on a display of its own, in GTK's dark scheme as a desktop user has it.
set -euo pipefail
test_program=$1
shift
work=$(mktemp -d)
xvfb_pid=
# shellcheck source=../x11/xvfb.sh
source "$(dirname "$0")/../x11/xvfb.sh"
cleanup() {
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work"
QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 \
    GTK_THEME=Adwaita:dark "$test_program" "$@"
