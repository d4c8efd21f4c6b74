#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window on a real Wayland compositor, headless, on a socket of its own:
#
#   compositor_test.sh weston|mutter|kwin APP_ID PROGRAM WINDOW_TEST
#
# Starts PROGRAM and checks from its protocol log what it asked the compositor for: the app
# id of the desktop entry, a fixed size with the designed inner area of 416x200, and a frame
# drawn either by the toolkit (weston, mutter), around that inner area, or by the compositor
# (KWin). Then runs WINDOW_TEST, which opens and closes the description panel, and checks
# the heights the compositor was shown. The compositor's log must not call a window
# geometry invalid. Stops the compositor and the programs, also when the test fails.
set -euo pipefail

compositor=$1 app_id=$2 program=$3 window_test=$4
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=../support/session.sh
source "$here/../support/session.sh"
# shellcheck source=../support/skip.sh
source "$here/../support/skip.sh"
require_case "$here/compositor_cases.txt" "$compositor"
case $compositor in
    weston | mutter | kwin) ;;
    *) echo "compositor_test.sh: unknown compositor $compositor" >&2; exit 2 ;;
esac

work=$(mktemp -d)
compositor_pid= program_pid=
cleanup() {
    if [[ -n $program_pid ]]; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
    fi
    [[ -z $compositor_pid ]] || stop_session "$compositor_pid"
    remove_work "$work"
}
trap cleanup EXIT

home_in "$work"
unset DISPLAY DBUS_SESSION_BUS_ADDRESS QT_WAYLAND_DISABLE_WINDOWDECORATION \
    QT_WAYLAND_DECORATION QT_WAYLAND_SHELL_INTEGRATION
socket=glyphora-test-$$-$RANDOM
log=$work/compositor.log

# mutter and KWin need a session bus. KWin's binary carries a file capability that some
# containers refuse to execute; a copy of it carries none.
case $compositor in
    weston)
        setsid weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
            >"$log" 2>&1 &
        ;;
    mutter)
        setsid dbus-run-session -- mutter --wayland --headless --no-x11 \
            --virtual-monitor 1280x1024 --wayland-display "$socket" >"$log" 2>&1 &
        ;;
    kwin)
        mkdir "$work/bin"
        cp "$(command -v kwin_wayland)" "$work/bin/kwin_wayland"
        setsid dbus-run-session -- "$work/bin/kwin_wayland" --virtual --socket "$socket" \
            --width 1280 --height 1024 >"$log" 2>&1 &
        ;;
esac
compositor_pid=$!
for _ in $(seq 300); do
    [[ -S $XDG_RUNTIME_DIR/$socket ]] && break
    sleep 0.1
done
if [[ ! -S $XDG_RUNTIME_DIR/$socket ]]; then
    echo "compositor_test.sh: $compositor did not start" >&2
    cat "$log" >&2
    exit 1
fi
export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
# A headless compositor draws in software, on a machine shared with other builds, and may
# answer a frame later than the 100 ms after which Qt's Wayland plugin counts the window
# hidden and forgets the update it was asked for; the window test waits 5 s for each.
export QT_WAYLAND_FRAME_CALLBACK_TIMEOUT=5000

# What the client that wrote protocol log $1 showed and asked for.
shown() { awk -f "$here/committed_geometry.awk" "$1" | grep -E '^[0-9]+x[0-9]+$' || true; }
asked() { awk -f "$here/committed_geometry.awk" "$1" | grep -vE '^[0-9]+x[0-9]+$' || true; }
fail=0
check() {
    if [[ $2 != "$3" ]]; then
        echo "  [$1 should be $3]"
        fail=1
    fi
}

WAYLAND_DEBUG=1 "$program" 2>"$work/program.log" &
program_pid=$!
for _ in $(seq 300); do
    [[ -n $(shown "$work/program.log") ]] && break
    sleep 0.1
done
kill "$program_pid" && wait "$program_pid" || true
program_pid=

sizes=$(shown "$work/program.log")
requests=$(asked "$work/program.log")
echo "$program under $compositor (window geometry WIDTHxHEIGHT, a frame drawn by the toolkit included):"
echo "$sizes"
echo "$requests"
first=$(head -1 <<<"$sizes")
if [[ -z $first ]]; then
    echo "  [no window shown]"
    exit 1
fi
check "the app id" "$(grep '^app_id' <<<"$requests")" "app_id $app_id"
# A size of its own that the user cannot change: the minimum and the maximum agree, and are
# the window geometry, a frame drawn by the toolkit included, as xdg-shell defines them (so
# Qt 6.8 asks), or the inner area alone (so Qt 6.4 asks).
fixed=$(grep '^fixed\|^not fixed' <<<"$requests")
if [[ $fixed != "fixed 416x200" && $fixed != "fixed $first" ]]; then
    echo "  [the size asked for should be fixed 416x200 or fixed $first, not $fixed]"
    fail=1
fi
# The frame the toolkit draws: none where the compositor draws it.
if grep -q '^decorated by the compositor' <<<"$requests"; then
    frame=0
    check "the window geometry" "$first" "416x200"
else
    frame=$((${first#*x} - 200))
    [[ ${first%x*} -gt 416 && $frame -gt 0 ]] ||
        { echo "  [neither the toolkit nor the compositor draws a frame]"; fail=1; }
fi

# The window test names no desktop entry, so its app id is its file name.
WAYLAND_DEBUG=1 "$window_test" 2>"$work/window_test.log" || {
    grep -v '^\[' "$work/window_test.log"
    fail=1
}
panel=$(shown "$work/window_test.log" | cut -dx -f2 | tr '\n' ' ')
echo "heights the window test showed: $panel"
check "the heights shown while the panel opened and closed" "$panel" \
    "$((200 + frame)) $((309 + frame)) $((200 + frame)) "

if grep -i "invalid window geometry" "$log"; then
    echo "  [$compositor found a window geometry invalid]"
    fail=1
fi
exit $fail
