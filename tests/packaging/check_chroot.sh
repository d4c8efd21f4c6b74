#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the .deb into a fresh minimal Debian of the host's release with
# --no-install-recommends, as a user who takes nothing but the package's own dependencies,
# and checks that the window really opens there and that its caption face is present. Needs
# root, debootstrap, the Debian mirror, Xvfb and xwininfo; the window shows on an Xvfb of
# the host, which the chroot reaches through the abstract X socket, so the chroot holds
# nothing but the package and what it depends on.
#
#   check_chroot.sh DEB_DIR CACHE
#
# DEB_DIR holds the .deb (from make_deb.sh). The packages downloaded for the fresh system
# are kept in the folder CACHE, as apt keeps them, so that a second run fetches only what
# changed on the mirror; every run still installs them all into a new system.
set -euo pipefail
deb=$(ls "$1"/glyphora_*.deb)
cache=$(realpath -m "$2")
mirror=${MIRROR:-http://deb.debian.org/debian}
# The package is built against the host's libraries, and is meant for systems of its release.
release=$(. /etc/os-release && echo "$VERSION_CODENAME")

work=$(mktemp -d)
root=$work/root
xvfb_pid=
app_pid=
cleanup() {
    for pid in $app_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    # Ours and any that a failed debootstrap left, innermost first.
    awk -v under="$work/" 'index($2, under) == 1 { print $2 }' /proc/mounts | sort -r |
        while read -r point; do umount "$point" || umount -l "$point"; done
    # Never delete through a mount that is still there.
    if ! grep -q " $work/" /proc/mounts; then rm -rf "$work"; else echo "left $work" >&2; fi
}
trap cleanup EXIT
in_chroot=(chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin)
in_root() { "${in_chroot[@]}" "$@"; }
step() { echo "$(date +%T) $*"; }

# shellcheck source=../support/skip.sh
source "$(dirname "$0")/../support/skip.sh"
wget -q --spider --timeout=20 --tries=2 "$mirror/dists/$release/Release" ||
    skip_test "the Debian mirror $mirror does not answer"

start=$SECONDS
step "bootstrapping $release (minbase)"
mkdir -p "$cache/debootstrap" "$cache/apt" "$root"
# The system lives in memory: nothing of it needs to reach the disk, and unpacking it there
# takes most of the test's time.
mount -t tmpfs -o size=2g,mode=755 glyphora-fresh-system "$root"
timeout 600 debootstrap --variant=minbase --cache-dir="$cache/debootstrap" "$release" "$root" \
    "$mirror" >"$work/debootstrap.log" 2>&1 || { tail -20 "$work/debootstrap.log" >&2; exit 1; }
mount -t proc proc "$root/proc"
mount --bind "$cache/apt" "$root/var/cache/apt/archives"

step "installing $(basename "$deb") with --no-install-recommends"
cp "$deb" "$root/tmp/"
# Time limits of its own, so that the clean-up runs before the test's limit ends it.
in_root timeout 300 apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive timeout 300 apt-get install -y -qq --no-install-recommends \
    "/tmp/$(basename "$deb")" >"$work/apt.log" 2>&1 || { tail -30 "$work/apt.log" >&2; exit 1; }
# shellcheck disable=SC2016 # the format is dpkg's, not the shell's
echo "installed: $(in_root dpkg-query -W -f '${binary:Package} ' | wc -w) packages"

# Every check runs, so that one run names every fault.
faults=0
fault() { echo "FAULT: $*" >&2; faults=$((faults + 1)); }

step "checking the caption face"
faces=$(in_root fc-list ':family=DejaVu Sans Condensed' family)
if [[ -n $faces ]]; then echo "fc-list: $(head -1 <<<"$faces")"; else fault "DejaVu Sans Condensed is missing"; fi

step "starting the window on X11"
# shellcheck source=../x11/xvfb.sh
source "$(dirname "$0")/../x11/xvfb.sh"
start_xvfb "$work"
# Not through the function, whose subshell would be the process that the clean-up stops.
"${in_chroot[@]}" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb QT_DEBUG_PLUGINS=1 glyphora \
    >"$work/app.log" 2>&1 &
app_pid=$!
window=
for _ in $(seq 100); do
    window=$(xwininfo -root -tree 2>/dev/null | awk '/"Glyphora"/ { print $1; exit }' || true)
    [[ -n $window ]] && xwininfo -id "$window" | grep -q IsViewable && break
    window=
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
if [[ -n $window ]]; then
    xwininfo -id "$window" | grep -E 'Width|Height'
else
    fault "no window; the program said:"
    grep -v 'factoryloader' "$work/app.log" | tail -5 >&2
fi
grep -o '"[^"]*/libqxcb\.so" loaded library' "$work/app.log" || fault "the xcb plugin was not loaded"
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=
[[ $faults -eq 0 ]] || exit 1
echo "chroot check ok in $((SECONDS - start)) s"
