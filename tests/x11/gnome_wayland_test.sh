#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started as in GNOME's Wayland session, headless, on a socket of its own:
#
#   gnome_wayland_test.sh PROBE WM_CLASS DESKTOP_ENTRY PROGRAM
#
# Starts mutter as a Wayland compositor with its X server (Xwayland), whose title bars show
# minimize, maximize and close where a window allows them (gnome-settings.keyfile), and
# PROGRAM with the session's environment and no platform chosen. GNOME leaves the frame of a
# Wayland window to the program, and Qt's own frame draws a maximize button on every window;
# so the window must open on the X server, where GNOME's window manager draws its frame, and
# PROBE (the X11 frame probe) checks there that it offers and draws only close and minimize,
# at the designed height and in the centre. Stops mutter and the program, also when the test
# fails.
set -euo pipefail

probe=$1 wm_class=$2 desktop_entry=$3 program=$4
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=../support/session.sh
source "$here/../support/session.sh"

work=$(mktemp -d)
mutter_pid=
cleanup() {
    [[ -z $mutter_pid ]] || stop_session "$mutter_pid"
    remove_work "$work"
}
trap cleanup EXIT

home_in "$work"
unset DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY WAYLAND_SOCKET \
    QT_QPA_PLATFORM SESSION_MANAGER
socket=glyphora-test-$$-$RANDOM
log=$work/mutter.log

mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
cp "$here/gnome-settings.keyfile" "$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
GSETTINGS_BACKEND=keyfile setsid dbus-run-session -- mutter --wayland --headless \
    --virtual-monitor 1280x1024 --wayland-display "$socket" >"$log" 2>&1 &
mutter_pid=$!

# mutter names the X display it starts, and writes the X server's key into the runtime folder.
display=
for _ in $(seq 300); do
    display=$(grep -o 'Using public X11 display :[0-9]*' "$log" | grep -o ':[0-9]*' || true)
    auth=$(compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" || true)
    [[ -n $display && -n $auth && -S $XDG_RUNTIME_DIR/$socket ]] && break
    sleep 0.1
done
if [[ -z $display || -z $auth || ! -S $XDG_RUNTIME_DIR/$socket ]]; then
    echo "gnome_wayland_test.sh: mutter did not start with its X server" >&2
    cat "$log" >&2
    exit 1
fi
echo "mutter on Wayland display $socket, its X server on $display"

export DISPLAY=$display XAUTHORITY=$auth WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland \
    XDG_CURRENT_DESKTOP=GNOME
"$probe" xwayland "$wm_class" "$desktop_entry" "$program"
