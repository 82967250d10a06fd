#!/usr/bin/env bash
# Throughput and peak memory of --repair and --check against
# iconv -f UTF-8 -t UTF-8,
# the floor for any tool that reads and writes the text, on the same files:
# 100 MB of fine text, the same garbled (UTF-8 read as ISO 8859-2, which
# glibc's iconv can make), and 1 GB of garbled text; uchardet and enca, which
# only name an encoding, timed beside them where installed; and --check on a
# tree of 5000 small files, a project's translations and pages, against
# iconv on the same tree.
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
    read -r check check_rss <<< "$(measure "$program" --check "$file")"
    echo "$name: --repair ${ours} s, peak RSS ${ours_rss} MB; iconv ${floor} s, ${floor_rss} MB"
    echo "$name: --check ${check} s, peak RSS ${check_rss} MB"
    # enca needs a language: the texts' first one.
    for tool in uchardet "enca -L cs"; do
        if command -v "${tool%% *}" > /dev/null; then
            read -r seconds rss <<< "$(measure $tool "$file")"
            echo "$name: $tool ${seconds} s, ${rss} MB"
        fi
    done
    awk -v a="$ours" -v b="$floor" -v n="$name" \
        'BEGIN {printf "%s_vs_iconv=%.2f\n", n, (b > 0 ? a / b : 0)}'
    awk -v a="$check" -v b="$floor" -v n="$name" \
        'BEGIN {printf "%s_check_vs_iconv=%.2f\n", n, (b > 0 ? a / b : 0)}'
}

# 5000 files of one test text each, every tenth with a garbled line.
make_tree() {
    local tree=$1 i=0 text
    mkdir -p "$tree"
    iconv -f ISO-8859-2 -t UTF-8 "$root/tests/texts/cs.txt" | head -n 3 > "$work/garbled_part"
    while [ $i -lt 5000 ]; do
        for text in "$root"/tests/texts/*.txt; do
            [ $i -lt 5000 ] || break
            mkdir -p "$tree/$((i / 100))"
            if [ $((i % 10)) -eq 0 ]; then
                cat "$text" "$work/garbled_part" > "$tree/$((i / 100))/$i.po"
            else
                cp "$text" "$tree/$((i / 100))/$i.po"
            fi
            i=$((i + 1))
        done
    done
}

make_tree "$work/tree"
tree_check() { find "$work/tree" -type f -print0 | xargs -0 "$program" --check; }
tree_iconv() { find "$work/tree" -type f -print0 | xargs -0 iconv -f UTF-8 -t UTF-8; }
export -f tree_check tree_iconv
export work program
read -r ours ours_rss <<< "$(measure bash -c tree_check)"
read -r floor floor_rss <<< "$(measure bash -c tree_iconv)"
echo "tree_5000_files: --check ${ours} s, peak RSS ${ours_rss} MB; iconv ${floor} s, ${floor_rss} MB"
awk -v a="$ours" -v b="$floor" 'BEGIN {printf "tree_5000_files_check_vs_iconv=%.2f\n", (b > 0 ? a / b : 0)}'
rm -rf "$work/tree"

make_text 100000000 "$work/clean"
iconv -f ISO-8859-2 -t UTF-8 "$work/clean" > "$work/garbled"
report clean_100mb "$work/clean"
report garbled_100mb "$work/garbled"
rm "$work/clean"
for _ in 1 2 3 4 5 6 7 8 9; do cat "$work/garbled"; done > "$work/garbled_1gb"
report garbled_1gb "$work/garbled_1gb"
