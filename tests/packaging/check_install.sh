#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch DESTDIR and checks the tree and its desktop files.
set -euo pipefail
build=$1
expected=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
diff -u "$expected" <(cd "$root" && find . -type f | sed 's|^\.||' | sort)

test -x "$root/usr/bin/glyphora"
desktop-file-validate "$root/usr/share/applications/org.glyphora.Glyphora.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.glyphora.Glyphora.metainfo.xml"
grep -q '<release version="1.0.15"' "$root/usr/share/metainfo/org.glyphora.Glyphora.metainfo.xml"
echo "install tree ok"
