#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a window test in a desktop's own style and colours, as its users have them:
#
#   on_desktop.sh gtk|plasma light|dark TEST [ARGUMENTS...]
#
# gtk: GTK's platform theme in Adwaita or Adwaita's dark variant, on a display of its own;
# plasma: KDE's platform theme (the Breeze style) in Breeze's light or dark colours, read
# from the settings file Plasma writes. The test finds the scheme in GLYPHORA_DESKTOP_SCHEME
# and the style the desktop gives in GLYPHORA_DESKTOP_STYLE. GLYPHORA_QTPATHS is the
# toolkit's qtpaths, which names its folder of plugins: a platform theme missing there would
# go unnoticed, as the toolkit falls back to its own.
set -euo pipefail
desktop=$1 scheme=$2 test_program=$3
shift 3
here=$(dirname "$0")
# shellcheck source=../support/skip.sh
source "$here/../support/skip.sh"
work=$(mktemp -d)
xvfb_pid=
# shellcheck source=../x11/xvfb.sh
source "$here/../x11/xvfb.sh"
cleanup() {
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
export GLYPHORA_DESKTOP_SCHEME=$scheme
case $desktop in
    gtk)
        export GLYPHORA_DESKTOP_STYLE=fusion
        start_xvfb "$work"
        theme=Adwaita
        [[ $scheme == light ]] || theme=Adwaita:dark
        QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=$theme "$test_program" "$@"
        ;;
    plasma)
        colours=/usr/share/color-schemes/Breeze${scheme^}.colors
        [[ -f $colours ]] || skip_test "needs $colours (breeze)"
        plugins=$("$GLYPHORA_QTPATHS" --plugin-dir)
        [[ -f $plugins/platformthemes/KDEPlasmaPlatformTheme6.so ]] ||
            skip_test "needs KDE's platform theme (plasma-integration)"
        export GLYPHORA_DESKTOP_STYLE=breeze
        mkdir -p "$work/config"
        cp "$colours" "$work/config/kdeglobals"
        XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME=kde \
            "$test_program" "$@"
        ;;
    *) echo "on_desktop.sh: unknown desktop $desktop" >&2; exit 2 ;;
esac
