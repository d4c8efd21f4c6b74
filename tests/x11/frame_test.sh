#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's window under a real window manager on a virtual X server of its own:
#
#   frame_test.sh WINDOW_MANAGER PROBE WM_CLASS DESKTOP_ENTRY PROGRAM
#
# Starts Xvfb on a free display, the window manager (none: the bare server), and the probe,
# which starts the program and checks its window from outside. WINDOW_MANAGER is openbox,
# xfwm4, mutter (GNOME's), kwin (KDE's, with its Breeze decoration), none, or one of:
# openbox-large, an openbox whose title font is large, as with a desktop's large-text
# setting; openbox-xfwm4, where xfwm4 replaces openbox while the program runs and the window
# must follow the new frame; openbox-scaled, where the program scales by 2. Stops all of
# it, also when the test fails.
set -euo pipefail

wm=$1 probe=$2 wm_class=$3 desktop_entry=$4 program=$5
here=$(dirname "$0")

work=$(mktemp -d)
xvfb_pid= probe_pid= wm_pids=()
# shellcheck source=../support/session.sh
source "$here/../support/session.sh"
# shellcheck source=../support/skip.sh
source "$here/../support/skip.sh"
require_case "$here/frame_cases.txt" "$wm"
# shellcheck source=xvfb.sh
source "$here/xvfb.sh"
cleanup() {
    [[ -z $probe_pid ]] || kill "$probe_pid" 2>/dev/null || true
    # Each window manager runs in a session of its own, with its helpers; the folder goes
    # only once all of them have ended.
    for pid in "${wm_pids[@]}"; do
        stop_session "$pid"
    done
    stop_xvfb
    remove_work "$work"
}
trap cleanup EXIT

# Nothing the window manager or the program writes lands in the user's home.
home_in "$work"
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY SESSION_MANAGER
export QT_QPA_PLATFORM=xcb

start_xvfb "$work"

# Openbox's own settings with its title font at 20 points.
large_title_config() {
    cat >"$work/openbox-large.xml" <<'END'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme>
    <font place="ActiveWindow"><size>20</size></font>
    <font place="InactiveWindow"><size>20</size></font>
  </theme>
</openbox_config>
END
    echo "$work/openbox-large.xml"
}

# Starts window manager $1 in a session of its own, replacing the running one if any.
start_wm() {
    # The running one's check window, read before the new one can replace it.
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null || true)
    case $1 in
        openbox) setsid openbox --replace >>"$work/wm.log" 2>&1 & ;;
        openbox-large)
            setsid openbox --replace --config-file "$(large_title_config)" >>"$work/wm.log" 2>&1 &
            ;;
        # xfwm4, mutter and KWin read their settings over a session bus; without one they
        # do not start.
        xfwm4) setsid dbus-run-session -- xfwm4 --replace --compositor=off >>"$work/wm.log" 2>&1 & ;;
        # mutter's title bars with all three buttons (gnome-settings.keyfile).
        mutter)
            mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
            cp "$here/gnome-settings.keyfile" "$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
            GSETTINGS_BACKEND=keyfile setsid dbus-run-session -- mutter --x11 --replace \
                >>"$work/wm.log" 2>&1 &
            ;;
        kwin) setsid dbus-run-session -- kwin_x11 --replace >>"$work/wm.log" 2>&1 & ;;
        *) echo "frame_test.sh: unknown window manager $1" >&2; return 2 ;;
    esac
    wm_pids+=("$!")
    # Ready once it manages the screen and says it reports frames.
    for _ in $(seq 300); do
        if xprop -root _NET_SUPPORTED 2>/dev/null | grep -q '_NET_FRAME_EXTENTS\b' &&
            [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) != "$check" ]]; then
            return 0
        fi
        sleep 0.1
    done
    echo "frame_test.sh: $1 did not start" >&2
    cat "$work/wm.log" >&2
    return 1
}

echo "window manager: $wm"
case $wm in
    none) "$probe" unframed "$wm_class" "$desktop_entry" "$program" ;;
    openbox | openbox-large | xfwm4 | mutter | kwin)
        start_wm "$wm"
        "$probe" framed "$wm_class" "$desktop_entry" "$program"
        ;;
    # A high-DPI screen: the window manager counts device pixels, the toolkit twice as few.
    openbox-scaled)
        start_wm openbox
        QT_SCALE_FACTOR=2 "$probe" framed "$wm_class" "$desktop_entry" "$program"
        ;;
    openbox-xfwm4)
        start_wm openbox
        "$probe" replaced "$wm_class" "$desktop_entry" "$program" >"$work/probe.out" &
        probe_pid=$!
        for _ in $(seq 300); do
            grep -q "ready for another window manager" "$work/probe.out" && break
            kill -0 "$probe_pid" 2>/dev/null || break
            sleep 0.1
        done
        if grep -q "ready for another window manager" "$work/probe.out"; then
            echo "window manager: xfwm4, replacing openbox"
            start_wm xfwm4 || true
        fi
        status=0
        wait "$probe_pid" || status=$?
        probe_pid=
        cat "$work/probe.out"
        exit "$status"
        ;;
    *) echo "frame_test.sh: unknown window manager $wm" >&2; exit 2 ;;
esac
