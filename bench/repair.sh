#!/usr/bin/env bash
# Throughput and peak memory of --repair against iconv -f UTF-8 -t UTF-8,
# the floor for any tool that reads and writes the text, on the same files:
# 100 MB of fine text, the same garbled (UTF-8 read as ISO 8859-2, which
# glibc's iconv can make), and 1 GB of garbled text; uchardet and enca, which
# only name an encoding, timed beside them where installed.
# Usage: bench/repair.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
program=$build/src/iso8859-2-table
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Whole sentences of the test texts, to the size asked for.
make_text() {
    local size=$1 out=$2
    cat "$root"/tests/texts/*.txt > "$work/one"
    while [ "$(stat -c %s "$work/one")" -lt 16777216 ]; do
        cat "$work/one" "$work/one" > "$work/two" && mv "$work/two" "$work/one"
    done
    : > "$out"
    while [ "$(stat -c %s "$out")" -lt "$size" ]; do
        cat "$work/one" >> "$out"
    done
}

# Seconds and peak RSS in MB of one command, its output thrown away.
measure() {
    /usr/bin/time -f '%e %M' -o "$work/time" "$@" > /dev/null 2>&1 || true
    # A failing command's line comes first.
    tail -n 1 "$work/time" | awk '{printf "%.2f %.1f", $1, $2 / 1024}'
}

report() {
    local name=$1 file=$2
    read -r ours ours_rss <<< "$(measure "$program" --repair "$file")"
    read -r floor floor_rss <<< "$(measure iconv -f UTF-8 -t UTF-8 "$file")"
    echo "$name: --repair ${ours} s, peak RSS ${ours_rss} MB; iconv ${floor} s, ${floor_rss} MB"
    # enca needs a language: the texts' first one.
    for tool in uchardet "enca -L cs"; do
        if command -v "${tool%% *}" > /dev/null; then
            read -r seconds rss <<< "$(measure $tool "$file")"
            echo "$name: $tool ${seconds} s, ${rss} MB"
        fi
    done
    awk -v a="$ours" -v b="$floor" -v n="$name" \
        'BEGIN {printf "%s_vs_iconv=%.2f\n", n, (b > 0 ? a / b : 0)}'
}

make_text 100000000 "$work/clean"
iconv -f ISO-8859-2 -t UTF-8 "$work/clean" > "$work/garbled"
report clean_100mb "$work/clean"
report garbled_100mb "$work/garbled"
rm "$work/clean"
for _ in 1 2 3 4 5 6 7 8 9; do cat "$work/garbled"; done > "$work/garbled_1gb"
report garbled_1gb "$work/garbled_1gb"
