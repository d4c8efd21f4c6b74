#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The search in Plasma 5's KRunner library: the build installed into a scratch prefix, a
# session bus of its own that starts the installed service from its activation file, and the
# probe, which loads the runner from its installed plugin file as KRunner does and runs the
# searches of the table below; then KRunner's help, the runner's syntaxes, in English and in
# Russian.
#
#   krunner_test.sh BUILD PROBE     (no PROBE: built without KRunner's library)
set -euo pipefail
build=$1 probe=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/skip.sh
source "$here/../support/skip.sh"
# shellcheck source=../support/session.sh
source "$here/../support/session.sh"
[[ -x $probe ]] ||
    skip_test "built without KDE Frameworks 5's KRunner library (libkf5runner-dev, release set)"

# The search, then each of Glyphora's matches: its text (line breaks as \n), its subtext and
# whether KRunner shows it on several lines; "-" for none. The locale's code page is
# windows-1251.
expected=$(cat <<'END'
asc Ж	198\nNational characters: simbol Ж	Ж · windows-1251	multiline
chr 7	BEL\nBell (звуковой сигнал)	7 · windows-1251	multiline
?	-
€	136\nNational characters: simbol €	€ · windows-1251	multiline
asc Hi	72 105	2 characters · windows-1251	one line
chr 72 105 0	Hi · 1 character not shown	72 105 0 · windows-1251	one line
=	-
#	-
syntax	asc <characters>	The codes of the characters in the locale's code page: asc Hi gives 72 105; also code Hi or Asc(Hi)
syntax	chr <codes>	The characters of the codes: chr 72 105 or Chr(72) & Chr(105) gives Hi
syntax	<code page> asc <characters>	The same in the code page named first: cp866 asc Ж or koi8-r chr 246
syntax	<character>	The code of one character that is not ASCII: Ж or € or «
syntax	repair <text>	A text garbled by the wrong code page read back: repair Ïðèâåò gives Привет; also fix
END
)
expected_russian=$(cat <<'END'
asc Hi	72 105	2 символа · windows-1251	one line
syntax	asc <символы>	Коды символов в кодовой странице локали: asc Hi даёт 72 105; также code Hi или Asc(Hi)
syntax	chr <коды>	Символы кодов: chr 72 105 или Chr(72) & Chr(105) даёт Hi
syntax	<кодовая страница> asc <символы>	То же в названной первой кодовой странице: cp866 asc Ж или koi8-r chr 246
syntax	<символ>	Код одного символа не из ASCII: Ж или € или «
syntax	repair <текст>	Текст из чужой кодовой страницы прочитан верно: repair Ïðèâåò даёт Привет; также fix
END
)

work=$(mktemp -d)
trap 'remove_work "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
home_in "$work"
export XDG_DATA_DIRS=$prefix/share
export LC_ALL=ru_RU.UTF-8
unset DBUS_SESSION_BUS_ADDRESS

# Each language's run on a bus of its own; what the probe says goes to its own file.
run() {
    local language=$1 want=$2
    shift 2
    LANGUAGE=$language dbus-run-session -- "$probe" "$@" >"$work/shown" 2>"$work/probe.log" || {
        echo "the probe failed ($language):" >&2
        cat "$work/shown" "$work/probe.log" >&2
        return 1
    }
    diff -u <(echo "$want") "$work/shown"
}
searches=$(grep -v '^syntax' <<<"$expected" | cut -f1 | uniq)
mapfile -t searches <<<"$searches"
run en "$expected" "${searches[@]}"
run ru "$expected_russian" "asc Hi"
echo "KRunner's library shows what the table says"
