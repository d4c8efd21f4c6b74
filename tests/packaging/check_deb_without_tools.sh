#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the .deb of the build folder BUILD with each TOOL that finds its library
# dependencies hidden from PATH in turn, and fails unless each attempt fails, saying which
# tool is missing, and writes no package:
#
#   check_deb_without_tools.sh BUILD TOOL...
set -euo pipefail
build=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
faults=0
for hidden; do
    # Every command on this PATH but the hidden one, first of its name first.
    bin=$work/bin-$hidden
    mkdir "$bin"
    IFS=: read -ra folders <<<"$PATH"
    for folder in "${folders[@]}"; do
        for command in "$folder"/*; do
            name=${command##*/}
            if [[ -f $command && -x $command && $name != "$hidden" && ! -e $bin/$name ]]; then
                ln -s "$command" "$bin/$name"
            fi
        done
    done
    out=$work/deb-$hidden
    status=0
    said=$(PATH=$bin cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" 2>&1) ||
        status=$?
    # CMake breaks its messages into lines.
    said=$(tr -s ' \n' ' ' <<<"$said")
    written=$(find "$out" -name '*.deb' 2>/dev/null)
    if [[ $status -eq 0 || -n $written ]] ||
        ! grep -q "not on PATH: [^.]*\\<$hidden\\>" <<<"$said"; then
        echo "without $hidden: status $status, packages: ${written:-none}; CPack said:" >&2
        echo "$said" | fold -s >&2
        faults=1
    else
        echo "without $hidden: no package, status $status: ${said#*CMake Error at }" | fold -s
    fi
done
exit $faults
