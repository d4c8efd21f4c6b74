#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a window test in a desktop's own style and colours, as its users have them:
#
#   on_desktop.sh gtk|gnome|plasma light|dark TEST [ARGUMENTS...]
#
# gtk: GTK's platform theme in Adwaita or Adwaita's dark variant, on a display of its own;
# gnome: the same platform theme in plain Adwaita, with GNOME's style (color-scheme) light or
# dark as GNOME tells it, through the desktop portal on a session bus of its own;
# plasma: KDE's platform theme (the Breeze style) in Breeze's light or dark colours, read
# from the settings file Plasma writes. The test finds the scheme in GLYPHORA_DESKTOP_SCHEME
# and the style the desktop gives in GLYPHORA_DESKTOP_STYLE. GLYPHORA_QTPATHS is the
# toolkit's qtpaths, which names its folder of plugins: a platform theme missing there would
# go unnoticed, as the toolkit falls back to its own.
set -euo pipefail
desktop=$1 scheme=$2 test_program=$3
shift 3
here=$(dirname "$0")
# shellcheck source=../support/session.sh
source "$here/../support/session.sh"
# shellcheck source=../support/skip.sh
source "$here/../support/skip.sh"
# shellcheck source=../x11/xvfb.sh
source "$here/../x11/xvfb.sh"
work_with_xvfb
export GLYPHORA_DESKTOP_SCHEME=$scheme
case $desktop in
    gnome)
        if [[ ${ON_BUS:-} != 1 ]]; then
            for service in xdg-desktop-portal xdg-desktop-portal-gtk; do
                [[ -x /usr/libexec/$service ]] || skip_test "needs $service"
            done
            require dbus-run-session gsettings gdbus
            home_in "$work"
            # GNOME's settings in a file of the test's own, which the portal reads too.
            export GSETTINGS_BACKEND=keyfile XDG_CURRENT_DESKTOP=GNOME
            style=default
            [[ $scheme == light ]] || style=prefer-dark
            gsettings set org.gnome.desktop.interface color-scheme "$style"
            start_xvfb "$work"
            unset DBUS_SESSION_BUS_ADDRESS
            status=0
            ON_BUS=1 dbus-run-session -- "$0" "$desktop" "$scheme" "$test_program" "$@" ||
                status=$?
            exit "$status"
        fi
        /usr/libexec/xdg-desktop-portal-gtk >"$work/portal-gtk.log" 2>&1 &
        /usr/libexec/xdg-desktop-portal --replace >"$work/portal.log" 2>&1 &
        portals=$(jobs -p)
        trap 'kill $portals 2>/dev/null || true; cleanup' EXIT
        # Ready once the portal tells GNOME's style as the settings hold it.
        wanted=0
        [[ $scheme == light ]] || wanted=1
        for _ in $(seq 100); do
            said=$(gdbus call --session --dest org.freedesktop.portal.Desktop \
                --object-path /org/freedesktop/portal/desktop \
                --method org.freedesktop.portal.Settings.ReadOne \
                org.freedesktop.appearance color-scheme 2>/dev/null || true)
            [[ $said == "(<uint32 $wanted>,)" ]] && break
            sleep 0.1
        done
        [[ $said == "(<uint32 $wanted>,)" ]] || {
            echo "on_desktop.sh: the portal does not tell GNOME's style: $said" >&2
            cat "$work/portal.log" "$work/portal-gtk.log" >&2
            exit 1
        }
        export GLYPHORA_DESKTOP_STYLE=fusion
        QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 "$test_program" "$@"
        ;;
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
