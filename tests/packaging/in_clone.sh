#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a check of the tree's files with git's list of them, which tells the tree from the
# build folders inside it (reuse walks every folder without it):
#
#   in_clone.sh SOURCE -- COMMAND [ARG...]
#
# Git refuses a clone that someone else owns («dubious ownership»), as root in a user's
# clone. The check only reads the clone, whose own build this user runs already, so git is
# told to trust that one clone for the check, and to leave its index as it is (git status
# rewrites it otherwise, a file the clone's owner would then find to be root's).
set -euo pipefail
source=$1
[[ $# -ge 3 && $2 == -- ]] || { echo "usage: $0 SOURCE -- COMMAND [ARG...]" >&2; exit 2; }
shift 2
# shellcheck source=../support/skip.sh
source "$(dirname "$0")/../support/skip.sh"
export GIT_CONFIG_COUNT=1 GIT_CONFIG_KEY_0=safe.directory GIT_CONFIG_VALUE_0="$source"
export GIT_OPTIONAL_LOCKS=0
command -v git >/dev/null || skip_test "needs git, to tell the tree's files from the build's"
why=$(git -C "$source" rev-parse --show-toplevel 2>&1 >/dev/null) ||
    skip_test "$source is no git clone, which tells the tree's files from the build's: ${why%%$'\n'*}"
exec "$@"
