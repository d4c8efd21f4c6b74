#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window on a real Wayland compositor, headless weston on a socket of its own:
#
#   weston_test.sh APP_ID PROGRAM WINDOW_TEST
#
# Starts PROGRAM and checks from weston's protocol log what the compositor got: the app id
# of the desktop entry, a fixed size, and an outer height of 230 pixels, title bar and
# border (drawn by the toolkit) included, from the first frame shown. Then runs WINDOW_TEST,
# which opens and closes the description panel, and checks the heights weston showed.
# Stops weston and the programs, also when the test fails.
set -euo pipefail

app_id=$1 program=$2 window_test=$3
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
weston_pid= program_pid=
cleanup() {
    for pid in $program_pid $weston_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -m 700 "$work/runtime"
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache \
    XDG_RUNTIME_DIR=$work/runtime
unset DISPLAY DBUS_SESSION_BUS_ADDRESS QT_WAYLAND_DISABLE_WINDOWDECORATION \
    QT_WAYLAND_DECORATION QT_WAYLAND_SHELL_INTEGRATION
socket=glyphora-test-$$-$RANDOM
log=$work/weston.log

weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
    --logger-scopes=proto --log="$log" >"$work/weston.out" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [[ -S $XDG_RUNTIME_DIR/$socket ]] && break
    sleep 0.1
done
if [[ ! -S $XDG_RUNTIME_DIR/$socket ]]; then
    echo "weston_test.sh: weston did not start" >&2
    cat "$work/weston.out" >&2
    exit 1
fi
export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland

# The window geometries that the client with app id $1 showed, one "WIDTHxHEIGHT" a line.
shown() {
    awk -v app="$1" -f "$here/committed_geometry.awk" "$log" "$log" | grep -E '^[0-9]+x[0-9]+$' || true
}
# "fixed WIDTHxHEIGHT" if that client asks for a fixed size.
size_asked() {
    awk -v app="$1" -f "$here/committed_geometry.awk" "$log" "$log" | grep '^fixed' || true
}
fail=0
check() {
    if [[ $2 != "$3" ]]; then
        echo "  [$1 should be $3]"
        fail=1
    fi
}

"$program" &
program_pid=$!
for _ in $(seq 300); do
    [[ -n $(shown "$app_id") ]] && break
    sleep 0.1
done
kill "$program_pid" && wait "$program_pid" || true
program_pid=

sizes=$(shown "$app_id")
echo "$program as weston shows it (window geometry WIDTHxHEIGHT, title bar and border included):"
echo "$sizes"
first=$(head -1 <<<"$sizes")
if [[ -z $first ]]; then
    echo "  [no window with the app id $app_id; the app ids weston got:" \
        "$(grep -o 'set_app_id("[^"]*")' "$log" | sort -u | tr '\n' ' ')]"
    exit 1
fi
check "the outer height of the first frame" "${first#*x}" 230
[[ ${first%x*} -gt 416 ]] || { echo "  [no border drawn around the 416-pixel inner width]"; fail=1; }
asked=$(size_asked "$app_id")
echo "size asked for: ${asked:-not fixed}"
[[ -n $asked ]] || { echo "  [the size is not fixed]"; fail=1; }

# The window test names no desktop entry, so its app id is its file name.
"$window_test" || fail=1
panel=$(shown "$(basename "$window_test")" | cut -dx -f2 | tr '\n' ' ')
echo "heights the window test showed: $panel"
check "the heights shown while the panel opened and closed" "$panel" "230 339 230 "
exit $fail
