#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `make install` by a user who cannot write under PREFIX stops before it builds, with a
# message that names the two ways that work and a non-zero status. Run as root, the check
# runs make as nobody.
#
#   check_install_message.sh SOURCE BUILD
set -euo pipefail
source=$1 build=$2
# shellcheck source=../support/skip.sh
source "$(dirname "$0")/../support/skip.sh"
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir "$work/locked"
chmod 555 "$work/locked"
prefix=$work/locked/usr/local
as_user=()
if [[ $(id -u) -eq 0 ]]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    "${as_user[@]}" test -r "$source/Makefile" ||
        skip_test "nobody cannot read $source/Makefile, to run make as a user"
fi
# The make that runs this check, if any, is not this one's.
unset MAKEFLAGS MAKELEVEL MFLAGS
status=0
said=$(cd "$work" && "${as_user[@]}" make -C "$source" install BUILD="$build" PREFIX="$prefix" 2>&1) ||
    status=$?
echo "$said"
faults=()
[[ $status -ne 0 ]] || faults+=("make install ended with status 0")
grep -qF 'sudo make install' <<<"$said" || faults+=("no word of sudo make install")
grep -qF 'DESTDIR=' <<<"$said" || faults+=("no word of DESTDIR=")
! grep -qE '^(\[ *[0-9]+%\]|-- Install)' <<<"$said" || faults+=("it built or installed")
[[ ! -e $work/locked/usr ]] || faults+=("it wrote under $work/locked")
if [[ ${#faults[@]} -gt 0 ]]; then
    printf 'make install as a user: %s\n' "${faults[@]}" >&2
    exit 1
fi
echo "make install as a user names sudo make install and DESTDIR=, status $status"
