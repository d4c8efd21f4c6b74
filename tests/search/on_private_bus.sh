#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a session bus of its own, whose activation files are those in
# SHARE/dbus-1/services alone, as a desktop's bus would start the search service from its
# installed file. The locale's code page is windows-1251; the language is English, or
# GLYPHORA_TEST_LANGUAGE.
#
#   on_private_bus.sh SHARE COMMAND [ARG...]
set -euo pipefail
share=$1
shift
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_DIRS=$share XDG_DATA_HOME=$home
export LC_ALL=ru_RU.UTF-8 LANGUAGE=${GLYPHORA_TEST_LANGUAGE:-en}
unset DBUS_SESSION_BUS_ADDRESS
# The bus ends with the command, and the services it started lose their bus and end too.
dbus-run-session -- "$@"
