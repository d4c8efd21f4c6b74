#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the .deb in the folder DEB_DIR (from make_deb.sh) holds exactly the install
# tree and depends on what the window needs:
#
#   check_package.sh DEB_DIR EXPECTED_FILES VERSION
set -euo pipefail
deb=$(ls "$1"/glyphora_*.deb)
expected=$2
version=$3
diff -u "$expected" <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | sort)

# The libraries the binary links, and the caption face, which nothing links; the
# recommendations give a native window on Wayland and the desktop's colours on GTK desktops.
# Debian 13 renamed Qt's core library, whose ABI changed with the 64-bit time_t: each
# release's package depends on that release's names.
declare -A qt_libraries=(
    [12]="libqt6core6 libqt6gui6 libqt6widgets6"
    [13]="libqt6core6t64 libqt6gui6 libqt6widgets6"
)
release=$(. /etc/os-release && echo "$VERSION_ID")
[[ -v qt_libraries[$release] ]] || { echo "no Qt library names for Debian $release" >&2; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
for pkg in libc6 ${qt_libraries[$release]} libstdc++6 fonts-dejavu-extra; do
    grep -q "\b$pkg\b" <<<"$depends" || { echo "Depends lacks $pkg: $depends" >&2; exit 1; }
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for pkg in qt6-wayland qt6-gtk-platformtheme; do
    grep -q "\b$pkg\b" <<<"$recommends" || { echo "Recommends lacks $pkg: $recommends" >&2; exit 1; }
done
test "$(dpkg-deb -f "$deb" Version)" = "$version"
echo "package ok: $(basename "$deb")"
