# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that need a virtual X server of their own.

# Starts Xvfb on a free display, keeping its files in the folder $1: sets xvfb_pid, for the
# caller's clean-up to stop with stop_xvfb, and exports DISPLAY. Fails if the server does not
# start.
start_xvfb() {
    local work=$1
    # Xvfb picks a free display itself and writes its number once it accepts clients. It
    # never resets: a server resets whenever its last client leaves, and drops the clients
    # still connecting then, such as a window manager started beside a short-lived xprop.
    Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
        2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -s $work/display ]] && break
        sleep 0.1
    done
    if [[ ! -s $work/display ]]; then
        echo "$(basename "$0"): Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=:$(head -n 1 "$work/display")
}

# Makes the test's folder $work, removed on exit together with the server that start_xvfb
# starts there; needs the session helpers (remove_work).
work_with_xvfb() {
    work=$(mktemp -d)
    xvfb_pid=
    cleanup() {
        stop_xvfb
        remove_work "$work"
    }
    trap cleanup EXIT
}

# Stops the server that start_xvfb started, if any, and waits for it to end.
stop_xvfb() {
    if [[ -n ${xvfb_pid:-} ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
}
