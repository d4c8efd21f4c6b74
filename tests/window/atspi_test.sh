#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's window as a screen reader finds it over AT-SPI, from outside: on a display
# of its own and a session bus with the accessibility bus up (with_accessibility_bus.sh),
# the window must be a frame (the toolkit's Window role) named by its caption.
#
#   atspi_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")
if [[ ${1:-} != --on-bus ]]; then
    # shellcheck source=../support/session.sh
    source "$here/../support/session.sh"
    # shellcheck source=../x11/xvfb.sh
    source "$here/../x11/xvfb.sh"
    work_with_xvfb
    home_in "$work"
    export LC_ALL=C.UTF-8
    unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME
    start_xvfb "$work"
    "$here/with_accessibility_bus.sh" "$0" --on-bus "$program"
    exit
fi
program=$2
app_pid=
trap '[[ -z $app_pid ]] || kill "$app_pid" 2>/dev/null || true' EXIT

# What a call answers, as gdbus prints it.
on_a11y() {
    gdbus call --address "$a11y" "$@"
}
property() {  # BUS PATH NAME
    on_a11y --dest "$1" --object-path "$2" --method org.freedesktop.DBus.Properties.Get \
        org.a11y.atspi.Accessible "$3"
}
children() {  # BUS PATH: the paths of its children, one a line
    on_a11y --dest "$1" --object-path "$2" --method org.a11y.atspi.Accessible.GetChildren |
        grep -o "'/[^']*'" | tr -d "'"
}

a11y=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress | sed -E "s/^\('(.*)',\)$/\1/")

QT_QPA_PLATFORM=xcb "$program" &
app_pid=$!
# The program registers with the registry once its window is up.
app=
for _ in $(seq 100); do
    for bus in $(on_a11y --dest org.a11y.atspi.Registry \
        --object-path /org/a11y/atspi/accessible/root \
        --method org.a11y.atspi.Accessible.GetChildren 2>/dev/null | grep -o "':[0-9.]*'" |
        tr -d "'"); do
        if [[ $(property "$bus" /org/a11y/atspi/accessible/root Name 2>/dev/null) == "(<'glyphora'>,)" ]]; then
            app=$bus
        fi
    done
    [[ -n $app ]] && [[ -n $(children "$app" /org/a11y/atspi/accessible/root) ]] && break
    sleep 0.1
done
if [[ -z $app ]]; then
    echo "the program did not register with the accessibility bus"
    exit 1
fi
window=$(children "$app" /org/a11y/atspi/accessible/root | head -n 1)
role=$(on_a11y --dest "$app" --object-path "$window" --method org.a11y.atspi.Accessible.GetRoleName)
name=$(property "$app" "$window" Name)
echo "the program's window: role $role, name $name"
[[ $role == "('frame',)" && $name == "(<'Glyphora'>,)" ]] || {
    echo "  [should be a frame named 'Glyphora']"
    exit 1
}
