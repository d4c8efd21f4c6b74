#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as on a desktop whose accessibility bus is up: on a session bus of its own,
# which starts at-spi2-core's accessibility bus as a desktop's does, with Qt's bridge to it
# on whether or not a screen reader asks for it.
#
#   with_accessibility_bus.sh COMMAND [ARG...]
set -euo pipefail
# shellcheck source=../support/skip.sh
source "$(dirname "$0")/../support/skip.sh"
if [[ ${1:-} != --on-bus ]]; then
    # shellcheck source=../support/session.sh
    source "$(dirname "$0")/../support/session.sh"
    home=$(mktemp -d)
    trap 'remove_work "$home"' EXIT
    unset DBUS_SESSION_BUS_ADDRESS
    # The accessibility bus puts its socket in the runtime folder (else in ~/.cache), where
    # another run's would be: the buses get one of their own, the command the caller's.
    mkdir -m 700 "$home/runtime"
    export GLYPHORA_CALLERS_RUNTIME_DIR=${XDG_RUNTIME_DIR-unset}
    # The bus ends with the command, and the accessibility bus, losing it, ends too.
    XDG_DATA_HOME=$home XDG_CONFIG_HOME=$home XDG_RUNTIME_DIR=$home/runtime \
        dbus-run-session -- "$0" --on-bus "$@"
    exit
fi
shift
# The session bus starts the accessibility bus on this first call, from at-spi2-core's
# activation file.
said=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress 2>&1) ||
    skip_test "needs at-spi2-core's accessibility bus, which the session bus did not start: $said"
if [[ $GLYPHORA_CALLERS_RUNTIME_DIR == unset ]]; then
    unset XDG_RUNTIME_DIR
else
    export XDG_RUNTIME_DIR=$GLYPHORA_CALLERS_RUNTIME_DIR
fi
unset GLYPHORA_CALLERS_RUNTIME_DIR
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$@"
