#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line side by side with what it replaces and with a floor, in one run:
#  - `--encode --plain` of a 100 MB text from standard input against `od -An -v -tu1` on the
#    same file, and its memory at a tenth of the size, which must not grow with the input;
#  - `--decode` of the codes back, against od's throughput, and its memory per input byte;
#  - both, on ASCII text and on Cyrillic text in UTF-8 (windows-1251), against a plain C++
#    loop that checks nothing (glyphora_stream_floor), which bounds what a converter reaches
#    on this machine: encoding against the loop over the same text in its single-byte page
#    (the same characters, the same output: a look-up per character), decoding against the
#    loop over the same codes; and the memory of decoding a Chr list as it comes;
#  - start to exit of `--version` and `--table` against a bare core application that
#    prints one line;
#  - start to exit of `--all-pages --encode --plain` of a 200-character text against
#    `--encode --plain` of the same text in the locale's page alone, and what each further
#    page costs.
# Runs alternate between the programs, so that a drift of the machine spreads over all.
#
#   bench/command_line.sh [RUNS]   RUNS of each conversion (default 5); start-up runs 40 times
#                                  as many
#   BENCH_BUILD=dir                the Release build tree (default: build-bench)
#   BENCH_MB=n                     the size of the text in MB (default 100)
set -euo pipefail

runs=${1:-5}
startup_runs=$((runs * 40))
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD:-build-bench}
[[ $build = /* ]] || build=$root/$build
program=$build/bin/glyphora
floor=$build/bench/command_line/glyphora_cli_floor
stream_floor=$build/bench/command_line/glyphora_stream_floor
megabytes=${BENCH_MB:-100}

# The targets.
min_speedup=50
max_startup_ratio=1.2
max_all_pages_ratio=1.5
min_floor_ratio=0.8

for binary in "$program" "$floor" "$stream_floor"; do
    if [[ ! -x $binary ]]; then
        echo "command_line.sh: $binary is missing; build the target glyphora_cli_bench" >&2
        exit 1
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

# A text of whole lines, ASCII with letters of windows-1252 among it, as the locale's page.
line='Grüße aus Köln: the quick brown fox jumps over the lazy dog, déjà vu, 12.5 € in 1997.'
line_bytes=$(($(printf '%s\n' "$line" | wc -c)))
lines=$((megabytes * 1000000 / line_bytes))
awk -v line="$line" -v lines="$lines" 'BEGIN { for (i = 0; i < lines; i++) print line }' >"$work/text"
"$program" -e --plain <"$work/text" >"$work/codes"
head -c $(($(wc -c <"$work/text") / 10)) "$work/text" | sed '$d' >"$work/tenth"
# 200 characters of the line, over and over (bash counts characters in a UTF-8 locale).
short=$line
while ((${#short} < 200)); do short+=" $line"; done
printf '%s' "${short:0:200}" >"$work/short"
text_bytes=$(wc -c <"$work/text")
codes_bytes=$(wc -c <"$work/codes")
tenth_bytes=$(wc -c <"$work/tenth")
short_chars=$(LC_ALL=C.UTF-8 wc -m <"$work/short")
pages=$("$program" --list-code-pages | wc -l)

# ASCII and Cyrillic texts of the same size, and their codes.
ascii_line='The quick brown fox jumps over the lazy dog, 12.5 percent in 1997.'
cyrillic_line='Съешь же ещё этих мягких французских булок, да выпей чаю: 12,5 рубля в 1997 году.'
for kind in ascii cyrillic; do
    kind_line=${kind}_line
    kind_bytes=$(($(printf '%s\n' "${!kind_line}" | wc -c)))
    awk -v line="${!kind_line}" -v lines=$((megabytes * 1000000 / kind_bytes)) \
        'BEGIN { for (i = 0; i < lines; i++) print line }' >"$work/$kind"
done
"$program" -e --plain <"$work/ascii" >"$work/ascii_codes"
"$program" -p windows-1251 -e --plain <"$work/cyrillic" >"$work/cyrillic_codes"
# The Cyrillic text in its single-byte page, for the floor of encoding it.
iconv -f UTF-8 -t WINDOWS-1251 <"$work/cyrillic" >"$work/cyrillic_1251"
# A Chr list of the same size and one of a tenth, to see that decoding it as it
# comes holds no more of the larger.
"$program" -e <"$work/tenth" | head -c $((megabytes * 1000000)) | sed 's/ & [^&]*$//' >"$work/chr_list"
head -c $((megabytes * 100000)) "$work/chr_list" | sed 's/ & [^&]*$//' >"$work/chr_list_tenth"

# Runs "$@" with standard input from file $1, output discarded; appends "seconds KiB" to
# file $2.
measure() {
    local input=$1 log=$2
    shift 2
    /usr/bin/time -f '%e %M' -o "$work/time" "$@" <"$input" >/dev/null
    cat "$work/time" >>"$log"
}

# The same, timed to the microsecond: these runs take a tenth of a second.
measure_fine() {
    local input=$1 log=$2
    shift 2
    local start=$EPOCHREALTIME
    /usr/bin/time -f '%M' -o "$work/time" "$@" <"$input" >/dev/null
    local end=$EPOCHREALTIME
    echo "$(awk -v us=$((${end/./} - ${start/./})) 'BEGIN { print us / 1e6 }') $(cat "$work/time")" >>"$log"
}

for ((run = 1; run <= runs; run++)); do
    measure "$work/text" "$work/od" od -An -v -tu1
    measure "$work/text" "$work/encode" "$program" -e --plain
    measure "$work/tenth" "$work/encode_tenth" "$program" -e --plain
    measure "$work/codes" "$work/decode" "$program" -d
    measure_fine "$work/ascii" "$work/floor_enc_ascii" "$stream_floor" encode
    measure_fine "$work/ascii" "$work/enc_ascii" "$program" -e --plain
    measure_fine "$work/cyrillic_1251" "$work/floor_enc_cyrillic" "$stream_floor" encode
    measure_fine "$work/cyrillic" "$work/enc_cyrillic" "$program" -p windows-1251 -e --plain
    measure_fine "$work/ascii_codes" "$work/floor_dec_ascii" "$stream_floor" decode windows-1252
    measure_fine "$work/ascii_codes" "$work/dec_ascii" "$program" -d
    measure_fine "$work/cyrillic_codes" "$work/floor_dec_cyrillic" "$stream_floor" decode windows-1251
    measure_fine "$work/cyrillic_codes" "$work/dec_cyrillic" "$program" -p windows-1251 -d
    measure_fine "$work/chr_list" "$work/dec_chr_list" "$program" -d
    measure_fine "$work/chr_list_tenth" "$work/dec_chr_list_tenth" "$program" -d
done

# Start to exit, in microseconds, of many short runs, interleaved.
clock() {
    local start=$EPOCHREALTIME
    "$@" >/dev/null
    local end=$EPOCHREALTIME
    echo $(((${end/./} - ${start/./})))
}
"$floor" >/dev/null
"$program" --table >/dev/null
"$program" --all-pages -e --plain <"$work/short" >/dev/null
for ((run = 1; run <= startup_runs; run++)); do
    clock "$floor" >>"$work/floor"
    clock "$program" --version >>"$work/version"
    clock "$program" --table >>"$work/table"
    clock "$program" -e --plain <"$work/short" >>"$work/one_page"
    clock "$program" -a -e --plain <"$work/short" >>"$work/all_pages"
done

# The median of column $1 of file $2.
median() {
    cut -d ' ' -f "$1" "$2" | sort -g | awk '
        { value[NR] = $1 }
        END { print NR % 2 ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2 }'
}

awk -v runs="$runs" -v startup_runs="$startup_runs" \
    -v text_mb="$(awk -v b="$text_bytes" 'BEGIN { print b / 1e6 }')" \
    -v codes_mb="$(awk -v b="$codes_bytes" 'BEGIN { print b / 1e6 }')" \
    -v tenth_mb="$(awk -v b="$tenth_bytes" 'BEGIN { print b / 1e6 }')" \
    -v od_s="$(median 1 "$work/od")" -v od_kib="$(median 2 "$work/od")" \
    -v enc_s="$(median 1 "$work/encode")" -v enc_kib="$(median 2 "$work/encode")" \
    -v tenth_kib="$(median 2 "$work/encode_tenth")" \
    -v dec_s="$(median 1 "$work/decode")" -v dec_kib="$(median 2 "$work/decode")" \
    -v floor_us="$(median 1 "$work/floor")" -v version_us="$(median 1 "$work/version")" \
    -v table_us="$(median 1 "$work/table")" \
    -v one_page_us="$(median 1 "$work/one_page")" -v all_pages_us="$(median 1 "$work/all_pages")" \
    -v short_chars="$short_chars" -v pages="$pages" \
    -v min_speedup="$min_speedup" -v max_startup="$max_startup_ratio" \
    -v max_all_pages="$max_all_pages_ratio" 'BEGIN {
    missed = 0
    od_rate = text_mb / od_s
    enc_rate = text_mb / enc_s
    dec_rate = codes_mb / dec_s
    printf "\nThe command line, medians of %d interleaved runs each\n", runs
    printf "%-34s %10s %10s %12s\n", "", "seconds", "MB/s", "ratio to od"
    printf "%-34s %10.2f %10.1f\n", sprintf("od -An -v -tu1, %.0f MB", text_mb), od_s, od_rate
    mark = enc_rate / od_rate >= min_speedup ? " " : "!"; missed += mark == "!"
    printf "%-34s %10.2f %10.1f %11.1f%s\n", sprintf("--encode --plain, %.0f MB", text_mb),
           enc_s, enc_rate, enc_rate / od_rate, mark
    mark = dec_rate / od_rate >= min_speedup ? " " : "!"; missed += mark == "!"
    printf "%-34s %10.2f %10.1f %11.1f%s\n", sprintf("--decode of its %.0f MB of codes", codes_mb),
           dec_s, dec_rate, dec_rate / od_rate, mark

    printf "\n%-34s %10s %14s\n", "Memory, resident at most", "MiB", "per input byte"
    printf "%-34s %10.1f\n", sprintf("--encode --plain, %.0f MB", tenth_mb), tenth_kib / 1024
    # Streamed: ten times the input may cost a little more, never ten times the memory.
    mark = enc_kib <= 1.5 * tenth_kib ? " " : "!"; missed += mark == "!"
    printf "%-34s %10.1f%s  (%.2f times the tenth)\n", sprintf("--encode --plain, %.0f MB", text_mb),
           enc_kib / 1024, mark, enc_kib / tenth_kib
    per_byte = dec_kib * 1024 / (codes_mb * 1e6)
    mark = per_byte <= 4 ? " " : "!"; missed += mark == "!"
    printf "%-34s %10.1f %13.2f%s\n", sprintf("--decode, %.0f MB", codes_mb), dec_kib / 1024,
           per_byte, mark

    printf "\nStart to exit, medians of %d interleaved runs each\n", startup_runs
    printf "%-34s %10s %12s\n", "", "ms", "ratio"
    printf "%-34s %10.2f\n", "floor: core application, one line", floor_us / 1000
    mark = version_us / floor_us <= max_startup ? " " : "!"; missed += mark == "!"
    printf "%-34s %10.2f %11.2f%s\n", "glyphora --version", version_us / 1000,
           version_us / floor_us, mark
    mark = table_us / floor_us <= max_startup ? " " : "!"; missed += mark == "!"
    printf "%-34s %10.2f %11.2f%s\n", "glyphora --table", table_us / 1000,
           table_us / floor_us, mark
    printf "%-34s %10.2f\n", sprintf("-e --plain, %d characters, one page", short_chars),
           one_page_us / 1000
    mark = all_pages_us / one_page_us <= max_all_pages ? " " : "!"; missed += mark == "!"
    printf "%-34s %10.2f %11.2f%s  (%.3f ms for each further page)\n",
           sprintf("-a -e --plain, the same, %d pages", pages), all_pages_us / 1000,
           all_pages_us / one_page_us, mark, (all_pages_us - one_page_us) / (pages - 1) / 1000

    printf "\nTargets: both conversions at least %d times od, encoding in memory that does not ", \
           min_speedup
    printf "grow with the input, decoding in at most 4 bytes per input byte, start-up at most "
    printf "%.2f times the floor, every page at most %.2f times one page. ", max_startup, \
           max_all_pages
    printf "\"!\" marks a miss.\n"
    if (!missed) print "All targets met."
}'

# Against the plain loops: the ratio is the floor's time over the program's on the same
# characters, the share of the floor's speed that the program reaches; each reads its own
# input ($2 the program's, $4 the floor's), and MB/s are of that input.
row() {
    local label=$1 input=$2 name=$3 floor_input=${4:-$2}
    local mb floor_mb floor_s own_s own_kib
    mb=$(awk -v b="$(wc -c <"$input")" 'BEGIN { print b / 1e6 }')
    floor_mb=$(awk -v b="$(wc -c <"$floor_input")" 'BEGIN { print b / 1e6 }')
    floor_s=$(median 1 "$work/floor_$name")
    own_s=$(median 1 "$work/$name")
    own_kib=$(median 2 "$work/$name")
    awk -v label="$label" -v mb="$mb" -v floor_mb="$floor_mb" -v f="$floor_s" -v o="$own_s" \
        -v kib="$own_kib" -v min="$min_floor_ratio" 'BEGIN {
        ratio = (o > 0) ? f / o : 0
        printf "%-34s %8.1f %8.1f %8.2f%s %8.1f\n", label, floor_mb / f, mb / o, ratio,
               (ratio >= min ? " " : "!"), kib / 1024
    }'
}
printf '\nStreaming against a plain C++ loop over the same bytes, medians of %d interleaved runs\n' "$runs"
printf '%-34s %8s %8s %9s %8s\n' "" "floor" "glyphora" "ratio" "MiB"
printf '%-34s %8s %8s\n' "" "MB/s" "MB/s"
row "--encode --plain, ASCII" "$work/ascii" enc_ascii
row "--encode --plain, Cyrillic UTF-8" "$work/cyrillic" enc_cyrillic "$work/cyrillic_1251"
row "--decode, codes of the ASCII text" "$work/ascii_codes" dec_ascii
row "--decode, codes of the Cyrillic" "$work/cyrillic_codes" dec_cyrillic
printf 'The floor of the Cyrillic encoding reads the text in windows-1251, a byte a character.\n'
printf 'Target: each ratio at least %s. "!" marks a miss.\n' "$min_floor_ratio"
awk -v big="$(median 2 "$work/dec_chr_list")" -v small="$(median 2 "$work/dec_chr_list_tenth")" \
    -v mb="$(awk -v b="$(wc -c <"$work/chr_list")" 'BEGIN { print b / 1e6 }')" 'BEGIN {
    printf "--decode of a Chr list, %.0f MB / a tenth: %.1f / %.1f MiB resident%s\n", mb,
           big / 1024, small / 1024, (big <= 1.5 * small ? "" : " !")
}'
