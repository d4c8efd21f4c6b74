#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line side by side with what it replaces and with a floor, in one run:
#  - `--encode --plain` and `--decode` of a 50 MB text from standard input against
#    `od -An -v -tu1` on the same file, and their memory, which must not grow with the input;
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
#
# Every figure is a ratio of pairs: the program and its floor run one right after the other,
# the floor first in every other pair, and each pair gives its own ratio, so that the
# machine's drifts, which last longer than a pair, cancel. The ratio shown is the median of
# the pairs' ratios, with the middle half of them (the quartiles) beside it, and for the
# conversions the ratio of the two sides' best runs. Each run is timed by the CPU time that
# the kernel counts for it (glyphora_run_timer), which the other work of a shared machine
# disturbs far less than the wall time.
#
#   bench/command_line.sh [RUNS]   RUNS pairs of each conversion against its loop (default
#                                  21); against od, a quarter as many; of each start-up, ten
#                                  times as many
#   BENCH_BUILD=dir                the Release build tree (default: build-bench)
#   BENCH_MB=n                     the size of the texts in MB (default 50)
#   BENCH_SUMMARY=file             where `make bench` gathers its summary (see summary.sh)
set -euo pipefail

runs=${1:-21}
od_runs=$(((runs + 3) / 4))
startup_runs=$((runs * 10))
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD:-build-bench}
[[ $build = /* ]] || build=$root/$build
program=$build/bin/glyphora
floor=$build/bench/command_line/glyphora_cli_floor
stream_floor=$build/bench/command_line/glyphora_stream_floor
timer=$build/bench/command_line/glyphora_run_timer
megabytes=${BENCH_MB:-50}

# The targets.
min_speedup=50
max_startup_ratio=1.2
max_all_pages_ratio=1.5
min_floor_ratio=0.8

for binary in "$program" "$floor" "$stream_floor" "$timer"; do
    if [[ ! -x $binary ]]; then
        echo "command_line.sh: $binary is missing; build the target glyphora_cli_bench" >&2
        exit 1
    fi
done

# shellcheck source=summary.sh
source "$root/bench/summary.sh"
quantiles=$(cat "$root/bench/quantile.awk")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

# Writes standard input to file $1 in blocks of 8 MiB. Linux's page cache keeps a file in
# pieces as large as those it was written in, and copies one written in small pieces (as awk
# and sed write) to its reader about three times as slowly as one written in blocks, or read
# from a disk: every input of the program and of its floors is written so, alike.
in_blocks() {
    dd of="$1" bs=8M iflag=fullblock status=none
}

# Writes line $1 over and over to file $2, up to the size of the texts.
repeat_line() {
    local bytes
    bytes=$(($(printf '%s\n' "$1" | wc -c)))
    awk -v line="$1" -v lines=$((megabytes * 1000000 / bytes)) \
        'BEGIN { for (i = 0; i < lines; i++) print line }' | in_blocks "$2"
}

# A text of whole lines, ASCII with letters of windows-1252 among it, as the locale's page.
line='Grüße aus Köln: the quick brown fox jumps over the lazy dog, déjà vu, 12.5 € in 1997.'
repeat_line "$line" "$work/text"
"$program" -e --plain <"$work/text" | in_blocks "$work/codes"
head -c $(($(wc -c <"$work/text") / 10)) "$work/text" | sed '$d' | in_blocks "$work/tenth"
# 200 characters of the line, over and over (bash counts characters in a UTF-8 locale).
short=$line
while ((${#short} < 200)); do short+=" $line"; done
printf '%s' "${short:0:200}" >"$work/short"
short_chars=$(LC_ALL=C.UTF-8 wc -m <"$work/short")
pages=$("$program" --list-code-pages | wc -l)

# ASCII and Cyrillic texts of the same size, and their codes.
repeat_line 'The quick brown fox jumps over the lazy dog, 12.5 percent in 1997.' "$work/ascii"
repeat_line 'Съешь же ещё этих мягких французских булок, да выпей чаю: 12,5 рубля в 1997 году.' \
    "$work/cyrillic"
"$program" -e --plain <"$work/ascii" | in_blocks "$work/ascii_codes"
"$program" -p windows-1251 -e --plain <"$work/cyrillic" | in_blocks "$work/cyrillic_codes"
# The Cyrillic text in its single-byte page, for the floor of encoding it.
iconv -f UTF-8 -t WINDOWS-1251 <"$work/cyrillic" | in_blocks "$work/cyrillic_1251"
# A Chr list of the same size and one of a tenth, to see that decoding it as it
# comes holds no more of the larger.
"$program" -e <"$work/tenth" | head -c $((megabytes * 1000000)) | sed 's/ & [^&]*$//' |
    in_blocks "$work/chr_list"
head -c $((megabytes * 100000)) "$work/chr_list" | sed 's/ & [^&]*$//' |
    in_blocks "$work/chr_list_tenth"
empty=$work/empty
: >"$empty"

# The size of file $1 in MB.
mb() {
    awk -v b="$(wc -c <"$1")" 'BEGIN { print b / 1e6 }'
}

# One run: INPUT COMMAND..., its "wall CPU KiB" appended to file $work/$1.
single() {
    local name=$1 result
    shift
    result=$("$timer" "$@")
    echo "$result" >>"$work/$name"
}

# One pair of runs in round $2, appended to file $work/$1 as
# "own_wall own_cpu own_kib floor_wall floor_cpu floor_kib"; the rest is
# OWN_INPUT OWN_COMMAND... -- FLOOR_INPUT FLOOR_COMMAND... In odd rounds the program runs
# first, in even ones the floor, so that neither always runs in the other's wake.
pair() {
    local name=$1 round=$2 own=() other=() a b
    shift 2
    while [[ $1 != -- ]]; do
        own+=("$1")
        shift
    done
    shift
    other=("$@")
    if ((round % 2)); then
        a=$("$timer" "${own[@]}")
        b=$("$timer" "${other[@]}")
    else
        b=$("$timer" "${other[@]}")
        a=$("$timer" "${own[@]}")
    fi
    echo "$a $b" >>"$work/$name"
}

# One run of od between the program's encoding of the text and its decoding of the codes,
# which swap places in even rounds $1; each is paired with it, as in pair.
od_round() {
    local encode decode od
    if (($1 % 2)); then
        encode=$("$timer" "$work/text" "$program" -e --plain)
        od=$("$timer" "$work/text" od -An -v -tu1)
        decode=$("$timer" "$work/codes" "$program" -d)
    else
        decode=$("$timer" "$work/codes" "$program" -d)
        od=$("$timer" "$work/text" od -An -v -tu1)
        encode=$("$timer" "$work/text" "$program" -e --plain)
    fi
    echo "$encode $od" >>"$work/encode_od"
    echo "$decode $od" >>"$work/decode_od"
}

# One unmeasured run of each fills the caches.
"$timer" "$work/short" od -An -v -tu1 >/dev/null
"$timer" "$work/short" "$stream_floor" encode >/dev/null
"$timer" "$work/short" "$program" -e --plain >/dev/null
for ((run = 1; run <= runs; run++)); do
    if ((run <= od_runs)); then
        od_round "$run"
    fi
    pair enc_ascii "$run" "$work/ascii" "$program" -e --plain -- \
        "$work/ascii" "$stream_floor" encode
    pair enc_cyrillic "$run" "$work/cyrillic" "$program" -p windows-1251 -e --plain -- \
        "$work/cyrillic_1251" "$stream_floor" encode
    pair dec_ascii "$run" "$work/ascii_codes" "$program" -d -- \
        "$work/ascii_codes" "$stream_floor" decode windows-1252
    pair dec_cyrillic "$run" "$work/cyrillic_codes" "$program" -p windows-1251 -d -- \
        "$work/cyrillic_codes" "$stream_floor" decode windows-1251
    # Memory varies little: three runs give its median.
    if ((run <= 3)); then
        single encode_text "$work/text" "$program" -e --plain
        single encode_tenth "$work/tenth" "$program" -e --plain
        single decode_codes "$work/codes" "$program" -d
        single dec_chr_list "$work/chr_list" "$program" -d
        single dec_chr_list_tenth "$work/chr_list_tenth" "$program" -d
    fi
done

# Start to exit of many short runs, paired likewise.
"$timer" "$empty" "$floor" >/dev/null
"$timer" "$empty" "$program" --table >/dev/null
"$timer" "$work/short" "$program" --all-pages -e --plain >/dev/null
for ((run = 1; run <= startup_runs; run++)); do
    pair version "$run" "$empty" "$program" --version -- "$empty" "$floor"
    pair table "$run" "$empty" "$program" --table -- "$empty" "$floor"
    pair all_pages "$run" "$work/short" "$program" -a -e --plain -- \
        "$work/short" "$program" -e --plain
done

# The pairs of file $1 as "own floor ratio q1 q3 best own_kib": the medians of the two
# sides' CPU times, the median of the pairs' ratios with its quartiles, the ratio of the two
# sides' best times, and the median of the program's resident memory. The ratio is the
# program's time over the floor's; or, given the MB of the program's input ($2) and of the
# floor's ($3), the program's MB/s over the floor's, the share of the floor's speed that the
# program reaches.
summary() {
    awk -v own_mb="${2:-}" -v other_mb="${3:-}" "$quantiles"'
        function of(own_s, other_s) {
            return own_mb == "" ? own_s / other_s : (own_mb / own_s) / (other_mb / other_s)
        }
        {
            own[NR] = $2; other[NR] = $5; kib[NR] = $3
            ratio[NR] = of($2, $5)
        }
        END {
            n = NR
            own_median = quantile(own, n, 0.5)
            other_median = quantile(other, n, 0.5)
            # Both are sorted now: their first are the best runs.
            best = of(own[1], other[1])
            printf "%.6f %.6f %.4f %.4f %.4f %.4f %d\n", own_median, other_median,
                   quantile(ratio, n, 0.5), quantile(ratio, n, 0.25), quantile(ratio, n, 0.75),
                   best, quantile(kib, n, 0.5)
        }' "$work/$1"
}

# The median of column $1 of file $work/$2.
median() {
    awk -v column="$1" "$quantiles"'
        { value[NR] = $column }
        END { print quantile(value, NR, 0.5) }' "$work/$2"
}

missed=0
# Prints the row LABEL of the pairs of file $2 against the target $3 $4 ("min 0.8",
# "max 1.5"): with the MB of the program's and the floor's inputs ($5, $6) their MB/s and
# the ratio of those, or of their times where $7 says "times" (the same characters in two
# forms); otherwise their milliseconds and the ratio of those. Counts a miss, and adds the
# row to the summary of `make bench` as the figure $in_summary when that is set.
row() {
    local label=$1 name=$2 bound=$3 limit=$4 own_mb=${5:-} other_mb=${6:-}
    local own other ratio q1 q3 best kib mark
    if [[ ${7:-} = times ]]; then
        read -r own other ratio q1 q3 best kib < <(summary "$name" 1 1)
    else
        read -r own other ratio q1 q3 best kib < <(summary "$name" "$own_mb" "$other_mb")
    fi
    mark=$(awk -v r="$ratio" -v bound="$bound" -v limit="$limit" \
        'BEGIN { print (bound == "min" ? r >= limit : r <= limit) ? " " : "!" }')
    [[ $mark = " " ]] || missed=$((missed + 1))
    if [[ -n ${in_summary:-} ]]; then
        summary_line "$in_summary" "$(printf '%.2f (%.2f to %.2f)' "$ratio" "$q1" "$q3")" \
            "$([[ $bound = min ]] && echo at least || echo at most) $limit" "$mark" \
            "${own_mb:+$(printf 'best runs %.2f' "$best")}"
    fi
    awk -v label="$label" -v own="$own" -v other="$other" -v ratio="$ratio" -v q1="$q1" \
        -v q3="$q3" -v best="$best" -v mark="$mark" -v kib="$kib" -v own_mb="$own_mb" \
        -v other_mb="$other_mb" 'BEGIN {
        # The best runs tell of a long run, not of a start of a few milliseconds.
        if (own_mb == "") {
            own *= 1000; other *= 1000; best = ""
        } else {
            own = own_mb / own; other = other_mb / other; best = sprintf("%.2f", best)
        }
        printf "%-36s %9.2f %9.2f %7.2f%s (%.2f to %.2f) %6.1f", label, own, other, ratio,
               mark, q1, q3, kib / 1024
        print best == "" ? "" : sprintf(" %6s", best)
    }'
}
# The title $1 of a table whose floor is $2, its times in $3 (ms, MB/s).
header() {
    printf '\n%s\n' "$1"
    printf '%-36s %9s %9s %-22s %6s' "$3" "glyphora" "$2" "   ratio (middle half)" MiB
    [[ $3 = ms ]] && echo || printf ' %6s\n' best
}

text_mb=$(mb "$work/text")
codes_mb=$(mb "$work/codes")
header "The command line against od -An -v -tu1 on the same text, CPU time of $od_runs pairs" \
    od MB/s
row "--encode --plain, $(printf '%.0f' "$text_mb") MB" encode_od min "$min_speedup" \
    "$text_mb" "$text_mb"
row "--decode of its $(printf '%.0f' "$codes_mb") MB of codes" decode_od min "$min_speedup" \
    "$codes_mb" "$text_mb"
printf 'Target: both at least %d times od'"'"'s MB/s, each of its own input.\n' "$min_speedup"

header "Streaming against a plain C++ loop, CPU time of $runs pairs" loop MB/s
ascii_mb=$(mb "$work/ascii")
cyrillic_mb=$(mb "$work/cyrillic")
row "--encode --plain, ASCII" enc_ascii min "$min_floor_ratio" "$ascii_mb" "$ascii_mb"
in_summary="-e --plain, Cyrillic UTF-8 / the loop on windows-1251" \
    row "--encode --plain, Cyrillic UTF-8" enc_cyrillic min "$min_floor_ratio" "$cyrillic_mb" \
    "$(mb "$work/cyrillic_1251")" times
row "--decode, codes of the ASCII text" dec_ascii min "$min_floor_ratio" \
    "$(mb "$work/ascii_codes")" "$(mb "$work/ascii_codes")"
row "--decode, codes of the Cyrillic" dec_cyrillic min "$min_floor_ratio" \
    "$(mb "$work/cyrillic_codes")" "$(mb "$work/cyrillic_codes")"
printf 'MB/s of each one'"'"'s input; the ratio is of the times on the same characters, the share of\n'
printf 'the loop'"'"'s speed that the program reaches. The loop of the Cyrillic encoding reads the text\n'
printf 'in windows-1251, a byte a character. Target: each ratio at least %s.\n' "$min_floor_ratio"

header "Start to exit, CPU time of $startup_runs pairs" floor ms
row "glyphora --version" version max "$max_startup_ratio"
row "glyphora --table" table max "$max_startup_ratio"
in_summary="-a -e --plain, $short_chars characters / -e --plain, one page" \
    row "-a -e --plain, $short_chars characters" all_pages max "$max_all_pages_ratio"
read -r all_s one_s _ < <(summary all_pages)
awk -v all="$all_s" -v one="$one_s" -v pages="$pages" 'BEGIN {
    printf "The floor of --version and --table is a bare Qt Core program that prints one line,\n"
    printf "that of -a -e --plain (%d pages) -e --plain of the same text in one page: %.3f ms\n",
           pages, (all - one) / (pages - 1) * 1000
    printf "for each further page.\n"
}'
printf 'Targets: --version and --table at most %s times the floor, every page at most %s times\n' \
    "$max_startup_ratio" "$max_all_pages_ratio"
printf 'one page.\n'

# Memory: streamed, ten times the input may cost a little more, never ten times the memory.
tenth_kib=$(median 3 encode_tenth)
text_kib=$(median 3 encode_text)
codes_kib=$(median 3 decode_codes)
chr_kib=$(median 3 dec_chr_list)
chr_tenth_kib=$(median 3 dec_chr_list_tenth)
memory=$(awk -v tenth="$tenth_kib" -v text="$text_kib" -v codes="$codes_kib" \
    -v codes_mb="$codes_mb" -v chr="$chr_kib" -v chr_tenth="$chr_tenth_kib" \
    -v text_mb="$text_mb" -v chr_mb="$(mb "$work/chr_list")" 'BEGIN {
    missed = 0
    printf "\n%-36s %9s\n", "Memory, resident at most", "MiB"
    printf "%-36s %9.1f\n", sprintf("--encode --plain, %.0f MB", text_mb / 10), tenth / 1024
    mark = text <= 1.5 * tenth ? " " : "!"; missed += mark == "!"
    printf "%-36s %9.1f%s (%.2f times the tenth)\n", sprintf("--encode --plain, %.0f MB", text_mb),
           text / 1024, mark, text / tenth
    per_byte = codes * 1024 / (codes_mb * 1e6)
    mark = per_byte <= 4 ? " " : "!"; missed += mark == "!"
    printf "%-36s %9.1f%s (%.2f bytes per input byte)\n", sprintf("--decode, %.0f MB", codes_mb),
           codes / 1024, mark, per_byte
    mark = chr <= 1.5 * chr_tenth ? " " : "!"; missed += mark == "!"
    printf "%-36s %9.1f%s (%.1f MiB for a tenth)\n", sprintf("--decode of a Chr list, %.0f MB", chr_mb),
           chr / 1024, mark, chr_tenth / 1024
    printf "Targets: encoding and decoding a Chr list in memory that does not grow with the input,\n"
    printf "decoding in at most 4 bytes per input byte.\n"
    printf "missed %d\n", missed
}')
printf '%s\n' "$memory" | sed '$d'
missed=$((missed + $(printf '%s\n' "$memory" | tail -n 1 | cut -d ' ' -f 2)))

printf '"!" marks a miss of a median. '
if ((missed == 0)); then
    printf 'All targets of the command line met.\n'
else
    printf 'The command line missed %d targets.\n' "$missed"
fi
