#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The search in GNOME Shell's own overview: the build installed into a scratch prefix, the
# real shell headless on a session bus of its own, which starts the installed service from
# its activation file, and a probe extension that types each search of the table below into
# the overview and writes down what the shell shows of Glyphora's results; it also loads
# Glyphora's icon through the shell's icon theme at the sizes the shell draws.
#
#   gnome_shell_test.sh BUILD PROBE_DIR
set -euo pipefail
build=$1 probe=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/session.sh
source "$here/../support/session.sh"

work=$(mktemp -d)
shell_pid= system_bus_pid=
cleanup() {
    [[ -z $shell_pid ]] || stop_session "$shell_pid"
    [[ -z $system_bus_pid ]] || kill "$system_bus_pid" 2>/dev/null || true
    remove_work "$work"
}
trap cleanup EXIT

# The search, then each result the shell shows: its title and its description, tab-separated;
# "-" for none. The locale's code page is windows-1251, the language English.
expected=$(cat <<'END'
asc Ж	198	Ж · windows-1251 · National characters: simbol Ж
chr 7	BEL	7 · windows-1251 · Bell (звуковой сигнал)
?	-
€	136	€ · windows-1251 · National characters: simbol €
asc ?	63	? · windows-1251 · Simbol: Question mark
chr 72 105 0	Hi · 1 character not shown	72 105 0 · windows-1251
=	-
icon	16	16x16
icon	24	24x24
icon	32	32x32
icon	48	48x48
icon	256	256x256
done
END
)

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
home_in "$work"
# The shell's own data from the system, the program's from the prefix, found first; the
# desktop entry counts only with its program on the PATH.
export XDG_DATA_DIRS=$prefix/share:/usr/share PATH=$prefix/bin:$PATH
export LC_ALL=ru_RU.UTF-8 LANGUAGE=en
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
# The probe, enabled in settings of the test's own (GLib's key file, no dconf).
uuid=glyphora-probe@glyphora.org
extension=$XDG_DATA_HOME/gnome-shell/extensions/$uuid
mkdir -p "$extension" "$XDG_CONFIG_HOME/glib-2.0/settings"
cp "$probe/metadata.json" "$extension/"
# The probe in the extension's form for this shell: a script with the shell's imports up to
# GNOME 44, a module from GNOME 45 on.
version=$(gnome-shell --version | grep -oE '[0-9]+' | head -1)
if [[ $version -le 44 ]]; then
    {
        printf "'use strict';\nconst {GLib, Gio, St} = imports.gi;\nconst Main = imports.ui.main;\n"
        cat "$probe/probe.js"
        printf 'function init() {}\nfunction enable() { startProbe(); }\nfunction disable() {}\n'
    } >"$extension/extension.js"
else
    {
        printf "import GLib from 'gi://GLib';\nimport Gio from 'gi://Gio';\nimport St from 'gi://St';\n"
        printf "import * as Main from 'resource:///org/gnome/shell/ui/main.js';\n"
        printf "import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';\n"
        cat "$probe/probe.js"
        printf 'export default class GlyphoraProbe extends Extension {\n'
        printf '    enable() { startProbe(); }\n    disable() {}\n}\n'
    } >"$extension/extension.js"
fi
printf '[org/gnome/shell]\nenabled-extensions=[%s]\n' "'$uuid'" \
    >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
export GSETTINGS_BACKEND=keyfile
# Where systemd runs, the shell asks the system bus for logind and cannot start without one
# to ask: a bus of the test's own stands in, on which nobody answers.
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/runtime/system_bus
dbus-daemon --session --address="$DBUS_SYSTEM_BUS_ADDRESS" --nofork --nopidfile \
    >"$work/system_bus.log" 2>&1 &
system_bus_pid=$!

out=$work/shown.txt
export GLYPHORA_PROBE_OUT=$out
GLYPHORA_PROBE_SEARCHES=$(grep -v -e '^icon' -e '^done' <<<"$expected" | cut -f1 | uniq)
export GLYPHORA_PROBE_SEARCHES
setsid dbus-run-session -- gnome-shell --headless --wayland --no-x11 \
    --virtual-monitor 1280x1024 --wayland-display "glyphora-shell-$$" >"$work/shell.log" 2>&1 &
shell_pid=$!
for _ in $(seq 600); do
    grep -qsx done "$out" && break
    running_in_group "$shell_pid" || break
    sleep 0.1
done
if ! grep -qsx done "$out"; then
    echo "the shell's probe did not finish; it wrote:" >&2
    cat "$out" >&2 2>/dev/null || true
    echo "the shell's log:" >&2
    grep -v -e 'fd limit' "$work/shell.log" | tail -40 >&2
    exit 1
fi
if ! diff -u <(echo "$expected") "$out"; then
    echo "the shell's log:" >&2
    grep -v -e 'fd limit' "$work/shell.log" | tail -40 >&2
    exit 1
fi
echo "GNOME Shell shows what the table says"
