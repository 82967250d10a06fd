#!/usr/bin/env bash
# The repair window on a big file, beside --repair on the same file: how
# soon its first lines show, how long until it is all repaired, its peak
# memory beyond an empty repair window's, and how long each paint of the
# panes takes while paging through it, in a private Xvfb.
# Usage: bench/repairwindow.sh [build-dir] [megabytes]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
megabytes=${2:-100}
program=$build/src/iso8859-2-table

. "$root/scripts/xvfb.sh"
start_private_xvfb

# Whole sentences of the test texts, to the size asked for, garbled as UTF-8
# read as ISO 8859-2 (which glibc's iconv can make).
cat "$root"/tests/texts/*.txt > "$work/one"
while [ "$(stat -c %s "$work/one")" -lt 16777216 ]; do
    cat "$work/one" "$work/one" > "$work/two" && mv "$work/two" "$work/one"
done
: > "$work/clean.txt"
while [ "$(stat -c %s "$work/clean.txt")" -lt $((megabytes * 1000000)) ]; do
    cat "$work/one" >> "$work/clean.txt"
done
iconv -f ISO-8859-2 -t UTF-8 "$work/clean.txt" > "$work/big.txt"
rm -f "$work/one" "$work/clean.txt"
size=$(stat -c %s "$work/big.txt")
echo "file: $size bytes, $(wc -l < "$work/big.txt") lines"

now_ns() { echo "${EPOCHREALTIME/[.,]/}000"; }

start=$(now_ns)
"$program" --repair "$work/big.txt" > /dev/null 2>&1
repair_ns=$(( $(now_ns) - start ))
# --check finds every stretch, as the window does.
start=$(now_ns)
"$program" --check "$work/big.txt" > /dev/null 2>&1 || true
check_ns=$(( $(now_ns) - start ))

# An empty repair window: what the window itself takes.
"$program" --open 2>/dev/null &
empty=$!
xdotool search --sync --onlyvisible --name 'Repair text' > /dev/null
sleep 1
empty_rss=$(awk '/^VmHWM/ {print $2}' "/proc/$empty/status")
kill "$empty"
wait "$empty" 2>/dev/null || true

log=$work/log
: > "$log"
start=$(now_ns)
ISO8859_2_TABLE_REPAIR_LOG=$log "$program" --open "$work/big.txt" 2>/dev/null &
pid=$!
until grep -q '^repaired ' "$log"; do
    kill -0 "$pid" 2>/dev/null || { echo "the window ended" >&2; exit 1; }
    sleep 0.05
done
first=$(awk '/^first-lines / {print $2; exit}' "$log")
repaired=$(awk '/^repaired / {print $2; exit}' "$log")
rss=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")

# Paging: Page Down held, then to the end and back to the top.
window=$(xdotool search --onlyvisible --name 'big.txt' | head -n 1)
xdotool windowfocus --sync "$window"
mark=$(wc -l < "$log")
xdotool key --delay 2 --repeat 3000 Next
xdotool key ctrl+End key ctrl+Home key --delay 2 --repeat 500 Prior
sleep 1
kill "$pid"
wait "$pid" 2>/dev/null || true
tail -n +"$((mark + 1))" "$log" | awk '/^frame / {print $2}' | sort -n > "$work/frames"
frames=$(wc -l < "$work/frames")
p99=$(awk -v n="$frames" 'NR == int(n * 0.99) + 1 {print $1; exit}' "$work/frames")
max=$(tail -n 1 "$work/frames")
over=$(awk '$1 > 16000' "$work/frames" | wc -l)

awk -v size="$size" -v repair="$repair_ns" -v check="$check_ns" -v start="$start" -v first="$first" \
    -v repaired="$repaired" -v rss="$rss" -v empty="$empty_rss" -v frames="$frames" \
    -v p99="$p99" -v max="$max" -v over="$over" 'BEGIN {
    printf "repair_s=%.2f\n", repair / 1e9
    printf "check_s=%.2f\n", check / 1e9
    printf "first_lines_ms=%.0f\n", (first - start) / 1e6
    printf "repaired_s=%.2f\n", (repaired - start) / 1e9
    printf "repaired_vs_repair=%.2f\n", (repaired - start) / repair
    printf "repaired_vs_check=%.2f\n", (repaired - start) / check
    printf "peak_rss_mb=%.0f\n", rss / 1024
    printf "empty_window_rss_mb=%.0f\n", empty / 1024
    printf "rss_over_window_vs_file=%.2f\n", (rss - empty) * 1024 / size
    printf "frames=%d\nframe_p99_ms=%.2f\nframe_max_ms=%.2f\nframes_over_16ms=%d\n", frames, p99 / 1000, max / 1000, over
}'
