#!/usr/bin/env bash
# One terminal look-up against /bin/true, Debian's ascii command and a
# one-line C++ program linked as Debian links one: the time of each
# (alternating runs, medians in milliseconds) and its instructions counted
# by callgrind, which repeat on a busy machine. Then the libraries every
# terminal command opens, by strace: no Qt and no ICU.
# Usage: bench/lookup.sh [build-dir] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-101}
program=$build/src/iso8859-2-table
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY

# The floor a C++ program starts from: libstdc++'s own set-up.
flags=$(dpkg-buildflags --get CXXFLAGS 2>/dev/null || echo -O2)
links=$(dpkg-buildflags --get LDFLAGS 2>/dev/null || true)
printf '#include <iostream>\nint main() { std::cout << "x\\n"; }\n' >"$work/oneline.cpp"
# shellcheck disable=SC2086
g++ $flags $links "$work/oneline.cpp" -o "$work/oneline"

once() {
    local start=${EPOCHREALTIME/[.,]/}
    "$@" >/dev/null
    local end=${EPOCHREALTIME/[.,]/}
    echo $((end - start))
}
median() { sort -n | LC_ALL=C awk '{v[NR] = $1} END {printf "%.2f", ((NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) / 1000}'; }
instructions() {
    valgrind --tool=callgrind --callgrind-out-file="$work/count.out" "$@" >/dev/null 2>&1
    awk '/^summary:|^totals:/ {print $2; exit}' "$work/count.out"
}

commands=("/bin/true" "$work/oneline" "$program 161")
command -v ascii >/dev/null && commands+=("ascii A")
for command in "${commands[@]}"; do $command >/dev/null; done  # warm the caches
for _ in $(seq 1 "$runs"); do
    for i in "${!commands[@]}"; do
        once ${commands[$i]} >>"$work/$i"
    done
done
if command -v valgrind >/dev/null; then
    oneline=$(instructions "$work/oneline")
fi
for i in "${!commands[@]}"; do
    line="${commands[$i]##*/}: $(median <"$work/$i") ms"
    if [ -n "${oneline:-}" ]; then
        # shellcheck disable=SC2086
        count=$(instructions ${commands[$i]})
        line+=$(LC_ALL=C awk -v c="$count" -v f="$oneline" \
            'BEGIN {printf ", %.2f M instructions, %.2f x the one-line program", c / 1e6, c / f}')
    fi
    echo "$line"
done

if command -v strace >/dev/null; then
    printf 'Příliš\n' | iconv -t CP1250 >"$work/legacy.txt"
    opened=""
    for arguments in "161" "U+20AC" "--table" "--explain PĹ™Ă­liĹˇ" "--repair $work/legacy.txt" \
                     "--check $work/legacy.txt" "--help" "--version" "--frobnicate"; do
        # shellcheck disable=SC2086
        strace -f -e trace=openat -o "$work/trace" "$program" $arguments >/dev/null 2>&1 || true
        found=$(grep -oE 'lib(Qt6|icu)[A-Za-z0-9_]*' "$work/trace" | sort -u | tr '\n' ' ' || true)
        [ -n "$found" ] && opened+="$arguments: $found; "
    done
    echo "Qt or ICU opened by a terminal command: ${opened:-none}"
fi
