#!/usr/bin/env bash
# Instructions from exec to the first painted frame, the program's against a
# bare Qt window's, counted by callgrind in a private Xvfb. Unlike time, the
# count repeats on a busy machine, so a change to the start can be judged in
# one run; what each function costs is in the dumps.
# Usage: bench/callgrind.sh [build-dir] [folder to keep the dumps in]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
keep=${2:-}
program=$build/src/iso8859-2-table
bare=$build/bench/bare_window

. "$root/scripts/xvfb.sh"
start_private_xvfb

# One start under callgrind: dumps the counts when the first frame is logged
# (callgrind_control asks, the process answers as it next runs, so a few
# instructions after the frame are counted too), then prints the total and
# the main thread's count: what other threads do beside it does not delay
# the frame where a core is free for them.
count() {
    local name=$1 fifo=$work/frame
    rm -f "$fifo"
    mkfifo "$fifo"
    ISO8859_2_TABLE_FIRST_FRAME_LOG=$fifo valgrind --tool=callgrind --separate-threads=yes \
        --callgrind-out-file="$work/$name.out" "$2" >/dev/null 2>&1 &
    local pid=$!
    timeout 120 cat "$fifo" >/dev/null || { echo "no first frame from $2" >&2; exit 1; }
    callgrind_control -d "$pid" >/dev/null 2>&1
    for _ in $(seq 1 200); do
        [ -s "$work/$name.out.1-01" ] && break
        sleep 0.05
    done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    # One dump writes a file for every thread, all before the process ends.
    if [ -n "$keep" ]; then
        for dump in "$work/$name".out.1-*; do
            cp "$dump" "$keep/$name.callgrind-${dump##*-}"
        done
    fi
    awk '/^totals:/ {all += $2; if (FILENAME ~ /-01$/) main = $2} END {print all, main}' \
        "$work/$name".out.1-*
}

read -r program_ir program_main <<<"$(count program "$program")"
read -r bare_ir bare_main <<<"$(count bare "$bare")"
echo "program: ${program_ir} instructions to the first frame, ${program_main} on the main thread"
echo "bare:    ${bare_ir} instructions to the first frame, ${bare_main} on the main thread"
LC_ALL=C awk -v p="$program_ir" -v b="$bare_ir" 'BEGIN {printf "instructions_vs_bare=%.3f\n", p / b}'
LC_ALL=C awk -v p="$program_main" -v b="$bare_main" \
    'BEGIN {printf "main_thread_vs_bare=%.3f\n", p / b}'
