#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Choosing a search result opens the window on its text, seen from outside on a virtual X
# server of its own: the bus starts the search service from its activation file, the test
# calls what GNOME Shell and KRunner call when the user chooses, and reads the two boxes of
# the window that opens through the clipboard, as a user would copy them.
#
#   activation_test.sh SHARE RUN_FROM_INPUT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
share=$1
# Chooses a result as KRunner does, with a search of any length on its standard input.
run_from_input=$2

if [[ ${3:-} != --on-bus ]]; then
    # shellcheck source=../support/session.sh
    source "$here/../support/session.sh"
    # shellcheck source=../x11/xvfb.sh
    source "$here/../x11/xvfb.sh"
    work_with_xvfb
    home_in "$work"
    unset WAYLAND_DISPLAY SESSION_MANAGER QT_QPA_PLATFORM
    start_xvfb "$work"
    "$here/on_private_bus.sh" "$share" "$0" "$share" "$run_from_input" --on-bus
    exit
fi

service=org.glyphora.Glyphora.SearchProvider
path=/org/glyphora/Glyphora/SearchProvider
call() {
    gdbus call --session --dest $service --object-path $path --method "$@" >/dev/null
}

window= window_pid=
close_window() {
    if [[ -n $window_pid ]]; then
        kill "$window_pid" 2>/dev/null || true
        while kill -0 "$window_pid" 2>/dev/null; do sleep 0.05; done
    fi
    window= window_pid=
}
trap close_window EXIT

# Waits for the window to map and takes its id and process.
await_window() {
    window=$(timeout 20 xdotool search --sync --onlyvisible --class glyphora | head -n 1)
    [[ -n $window ]] || { echo "no window opened" >&2; exit 1; }
    window_pid=$(xprop -id "$window" _NET_WM_PID | awk '{ print $3 }')
}

# The text of the box with the focus, copied as a user copies it.
copy_box() {
    printf 'stale' | xclip -selection clipboard
    xdotool key --clearmodifiers ctrl+a ctrl+c
    for _ in $(seq 50); do
        local text
        text=$(xclip -o -selection clipboard 2>/dev/null || true)
        if [[ $text != stale ]]; then
            printf '%s' "$text"
            return
        fi
        sleep 0.05
    done
}

# Checks that the window shows $1 in the symbol box and $2 in the code box, the symbol box
# with the focus, as after typing and Enter. A NUL in the boxes is not seen: the shell drops
# it, and the code box shows it.
expect_boxes() {
    xdotool windowfocus --sync "$window"
    local symbols codes
    symbols=$(copy_box 2>/dev/null)
    xdotool key Tab
    codes=$(copy_box)
    if [[ $symbols != "$1" || $codes != "$2" ]]; then
        echo "$what: the boxes read «$symbols» and «$codes», not «$1» and «$2»" >&2
        exit 1
    fi
    echo "$what: «${symbols:0:40}», «${codes:0:40}»"
}

what="GNOME Shell, a result chosen"
call org.gnome.Shell.SearchProvider2.ActivateResult 'chr 198' "['chr', '198']" 4242
await_window
expect_boxes 'Ж' 'Chr(198)'
close_window

what="KRunner, a match run"
call org.kde.krunner1.Run 'asc Hi' ''
await_window
expect_boxes 'Hi' 'Chr(72) & Chr(105)'
close_window

# The window takes its text whole, whatever it holds: a NUL, which no argument can, and more
# than an argument may (128 KiB).
what="KRunner, a match run on a text with a NUL"
call org.kde.krunner1.Run 'chr 0 65 66' ''
await_window
expect_boxes 'AB' 'Chr(0) & Chr(65) & Chr(66)'
close_window

what="KRunner, a match run on a text longer than an argument"
long=$(printf 'Ж%.0s' $(seq 66000))
printf 'asc %s' "$long" | "$run_from_input"
await_window
expect_boxes "$long" "$(printf 'Chr(198) & %.0s' $(seq 65999))Chr(198)"
close_window

what="GNOME Shell, the application chosen"
call org.gnome.Shell.SearchProvider2.LaunchSearch "['cp866', 'asc', 'Ж']" 0
await_window
expect_boxes 'Ж' 'Chr(134)'
close_window

what="GNOME Shell, the application chosen on a search without result"
call org.gnome.Shell.SearchProvider2.LaunchSearch "['table']" 0
await_window
tr '\0' ' ' <"/proc/$window_pid/cmdline" | grep -qv -- '--show' ||
    { echo "$what: the window opened on a text" >&2; exit 1; }
echo "$what: an empty window"
