# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test scripts that start desktop servers (window managers, compositors), each
# with `setsid` in a session of its own, together with its helpers.

# Whether a process of process group $1 still runs (an ended one awaiting its parent does not).
running_in_group() {
    ps -e -o pgid=,stat= | awk -v group="$1" '$1 == group && $2 !~ /^Z/ { found = 1 } END { exit !found }'
}

# Stops the session led by process $1 and waits until all of it has ended: some servers
# write their settings as they end.
stop_session() {
    kill -TERM -- "-$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
    for _ in $(seq 50); do
        running_in_group "$1" || break
        sleep 0.1
    done
}

# Gives the test a home of its own in its folder $1: the settings, caches and data that the
# servers and the program write, and the runtime folder where their sockets go.
home_in() {
    mkdir -m 700 "$1/runtime"
    export HOME=$1 XDG_CONFIG_HOME=$1/config XDG_CACHE_HOME=$1/cache XDG_DATA_HOME=$1/data \
        XDG_RUNTIME_DIR=$1/runtime
}

# Removes a test's own folder $1, whose runtime folder is $1/runtime: the desktop portal's
# document store, which a program's first call to the portal starts, mounts its file system
# there and leaves it mounted when its bus ends. It may still be mounting it as the test ends,
# so the folder is unmounted (lazily: the store may still be using it) until it can be removed.
remove_work() {
    for _ in $(seq 50); do
        fusermount3 -uz "$1/runtime/doc" 2>/dev/null || umount -l "$1/runtime/doc" 2>/dev/null || true
        rm -rf "$1" 2>/dev/null && return
        sleep 0.1
    done
    rm -rf "$1"
}
