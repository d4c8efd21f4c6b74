#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's window under a real window manager on a virtual X server of its own:
#
#   frame_test.sh openbox|xfwm4|none PROBE WM_CLASS PROGRAM
#
# Starts Xvfb on a free display, the window manager (none: the bare server), and the probe,
# which starts the program and checks its window from outside. Stops all of it, also when
# the test fails.
set -euo pipefail

wm=$1 probe=$2 wm_class=$3 program=$4

work=$(mktemp -d)
xvfb_pid= wm_pid=
cleanup() {
    # The window manager runs in a session of its own, with its helpers.
    if [[ -n $wm_pid ]]; then
        kill -TERM -- "-$wm_pid" 2>/dev/null || true
        wait "$wm_pid" 2>/dev/null || true
    fi
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Nothing the window manager or the program writes lands in the user's home.
mkdir -m 700 "$work/runtime"
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache \
    XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY SESSION_MANAGER
export QT_QPA_PLATFORM=xcb

# shellcheck source=xvfb.sh
source "$(dirname "$0")/xvfb.sh"
start_xvfb "$work"

case $wm in
    openbox) setsid openbox >"$work/wm.log" 2>&1 & wm_pid=$! ;;
    # xfwm4 reads its settings over a session bus; without one it does not start.
    xfwm4) setsid dbus-run-session -- xfwm4 --compositor=off >"$work/wm.log" 2>&1 & wm_pid=$! ;;
    none) ;;
    *) echo "frame_test.sh: unknown window manager $wm" >&2; exit 2 ;;
esac

mode=unframed
if [[ $wm != none ]]; then
    mode=framed
    # Ready once it manages the screen and says it answers frame requests.
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_REQUEST_FRAME_EXTENTS && break
        sleep 0.1
    done
    if ! xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_REQUEST_FRAME_EXTENTS; then
        echo "frame_test.sh: $wm did not start" >&2
        cat "$work/wm.log" >&2
        exit 1
    fi
fi

echo "window manager: $wm"
stdbuf -oL "$probe" "$mode" "$wm_class" "$program"
