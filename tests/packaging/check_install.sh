#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch DESTDIR and checks the tree and its desktop files.
set -euo pipefail
build=$1
expected=$2
version=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
diff -u "$expected" <(cd "$root" && find . -type f | sed 's|^\.||' | sort)

test -x "$root/usr/bin/glyphora"
test -x "$root/usr/libexec/glyphora/glyphora-search-provider"
desktop-file-validate "$root/usr/share/applications/org.glyphora.Glyphora.desktop"

# The desktop search: the bus starts the installed service, and both desktops' files name
# the same service and object.
share=$root/usr/share
grep -qx 'Exec=/usr/libexec/glyphora/glyphora-search-provider' \
    "$share/dbus-1/services/org.glyphora.Glyphora.SearchProvider.service"
desktop-file-validate "$share/krunner/dbusplugins/plasma-runner-glyphora.desktop"
for line in BusName=org.glyphora.Glyphora.SearchProvider \
    ObjectPath=/org/glyphora/Glyphora/SearchProvider DesktopId=org.glyphora.Glyphora.desktop \
    Version=2; do
    grep -qx "$line" "$share/gnome-shell/search-providers/org.glyphora.Glyphora.search-provider.ini"
done
runner=$share/krunner/dbusplugins/plasma-runner-glyphora.desktop
grep -qx 'X-Plasma-DBusRunner-Path=/org/glyphora/Glyphora/SearchProvider' "$runner"
# The keys by which Plasma 5 and Plasma 6 both know a D-Bus runner.
for line in X-Plasma-API=DBus X-Plasma-DBusRunner-Service=org.glyphora.Glyphora.SearchProvider \
    X-KDE-PluginInfo-Name=org.glyphora.Glyphora X-KDE-PluginInfo-EnabledByDefault=true; do
    grep -qx "$line" "$runner" || { echo "the KRunner plugin lacks $line" >&2; exit 1; }
done
# KRunner's help pairs each syntax with the description at the same place of the other list,
# in each language.
items() { grep "^$1=" "$runner" | cut -d= -f2- | tr , '\n' | grep -c .; }
for lang in '' '\[ru\]'; do
    syntaxes=$(items "X-Plasma-Runner-Syntaxes$lang")
    descriptions=$(items "X-Plasma-Runner-Syntax-Descriptions$lang")
    if [[ $syntaxes -lt 1 || $syntaxes -ne $descriptions ]]; then
        echo "KRunner's syntaxes$lang: $syntaxes, their descriptions: $descriptions" >&2
        exit 1
    fi
done

# Pedantic, the validator's one remaining hint is about the capitals of the id, which stays
# reverse-DNS like the GNOME applications' ids; no other issue passes, however slight.
metainfo="$root/usr/share/metainfo/org.glyphora.Glyphora.metainfo.xml"
status=0
report=$(appstreamcli validate --pedantic --strict --no-net "$metainfo") || status=$?
echo "$report"
[ $status -eq 0 ]
issues=$(grep -E '^[EWIP]: ' <<<"$report" || true)
id='org\.glyphora\.Glyphora'
tolerated="^P: $id:[0-9]+: cid-contains-uppercase-letter $id\$"
if [ -n "$issues" ] && grep -vqE "$tolerated" <<<"$issues"; then
    echo "metainfo issues beyond the id's capitals" >&2
    exit 1
fi
grep -q "<release version=\"$version\" date=\"2026-12-22\"/>" "$metainfo"
# The developer, in either of the forms the releases' AppStream reads.
grep -qE '<(developer_name|name)>The Glyphora developers</' "$metainfo"

# The manual page is the program's own help with the include file's sections.
page=$(zcat "$root/usr/share/man/man1/glyphora.1.gz")
for text in '.SH "EXIT STATUS"' '.SH "CODE PAGES"' '.SH "DESKTOP SEARCH"' '.SH EXAMPLES' \
    'code\-page' 'list\-code\-pages' 'search\-provider' \
    "\"glyphora $version\""; do
    grep -qF -- "$text" <<<"$page" || { echo "manual page lacks $text" >&2; exit 1; }
done
# The Russian one is the program's Russian help, in help2man's Russian sections.
page=$(zcat "$root/usr/share/man/ru/man1/glyphora.1.gz")
for text in '.SH ОБЗОР' '.SH ПАРАМЕТРЫ' '.SH "КОДОВЫЕ СТРАНИЦЫ"' '.SH "КОД ВОЗВРАТА"' \
    'Показать эту справку и выйти.' 'code\-page' "\"glyphora $version\""; do
    grep -qF -- "$text" <<<"$page" || { echo "Russian manual page lacks $text" >&2; exit 1; }
done

# The installed program finds the window's module: the window is still open when the time
# runs out, and nothing was said.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/glyphora" 2>"$root/window.err" || status=$?
if [[ $status -ne 124 ]] || grep -q 'cannot load' "$root/window.err"; then
    echo "the installed window did not stay open (status $status):" >&2
    cat "$root/window.err" >&2
    exit 1
fi
echo "install tree ok"
