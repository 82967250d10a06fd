#!/usr/bin/env bash
# Start-up time (exec to the first painted frame) and peak memory of the
# program against a bare Qt window, in a private Xvfb, alternating runs.
# Usage: bench/startup.sh [build-dir] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-31}
program=$build/src/iso8859-2-table
bare=$build/bench/bare_window

. "$root/scripts/xvfb.sh"
start_private_xvfb

# One start: prints "<milliseconds to first frame> <peak RSS in kB>". The
# program writes the time of its first frame into a FIFO, so this waits
# without polling and takes no CPU from the start being measured.
measure() {
    local fifo=$work/frame
    rm -f "$fifo"
    mkfifo "$fifo"
    # The locale may write the decimal point as a comma.
    local start=${EPOCHREALTIME/[.,]/}
    ISO8859_2_TABLE_FIRST_FRAME_LOG=$fifo "$1" 2>/dev/null &
    local pid=$!
    local frame rss
    frame=$(timeout 20 cat "$fifo") || { echo "no first frame from $1" >&2; exit 1; }
    rss=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    local micros=$((frame / 1000 - start))
    echo "$((micros / 1000)).$((micros % 1000 / 100)) $rss"
}

median() { sort -n | LC_ALL=C awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

measure "$program" >/dev/null  # warm the caches for both
measure "$bare" >/dev/null
: >"$work/program" && : >"$work/bare"
for _ in $(seq 1 "$runs"); do
    measure "$program" >>"$work/program"
    measure "$bare" >>"$work/bare"
done

program_ms=$(cut -d' ' -f1 "$work/program" | median)
bare_ms=$(cut -d' ' -f1 "$work/bare" | median)
program_kb=$(cut -d' ' -f2 "$work/program" | median)
bare_kb=$(cut -d' ' -f2 "$work/bare" | median)
echo "runs=$runs (alternating, medians)"
echo "program: first frame ${program_ms} ms, peak RSS ${program_kb} kB"
echo "bare:    first frame ${bare_ms} ms, peak RSS ${bare_kb} kB"
LC_ALL=C awk -v p="$program_ms" -v b="$bare_ms" 'BEGIN {printf "startup_vs_bare=%.3f\n", p / b}'
LC_ALL=C awk -v p="$program_kb" -v b="$bare_kb" 'BEGIN {printf "rss_over_bare_mb=%.2f\n", (p - b) / 1024}'
