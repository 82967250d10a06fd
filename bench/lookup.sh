#!/usr/bin/env bash
# Time of one terminal look-up against /bin/true and Debian's ascii command,
# with no display, alternating runs; medians in milliseconds.
# Usage: bench/lookup.sh [build-dir] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-101}
program=$build/src/iso8859-2-table
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY

once() {
    local start=${EPOCHREALTIME/[.,]/}
    "$@" >/dev/null
    local end=${EPOCHREALTIME/[.,]/}
    echo $((end - start))
}
median() { sort -n | LC_ALL=C awk '{v[NR] = $1} END {printf "%.2f", ((NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) / 1000}'; }

commands=("/bin/true" "$program 161")
command -v ascii >/dev/null && commands+=("ascii A")
for command in "${commands[@]}"; do $command >/dev/null; done  # warm the caches
for _ in $(seq 1 "$runs"); do
    for i in "${!commands[@]}"; do
        once ${commands[$i]} >>"$work/$i"
    done
done
for i in "${!commands[@]}"; do
    echo "${commands[$i]##*/}: $(median <"$work/$i") ms"
done
