#!/usr/bin/env bash
# Builds a fuzz target with clang, AddressSanitizer and UBSan, and runs it
# for a bounded time from the seed corpus kept here: fuzz_repair, the repair
# engine, on the seeds in corpus/; fuzz_names, the decision on file names,
# on those in names/; fuzz_arguments, the command line and the
# look-up of a dropped text, on those in arguments/.
# Usage: run.sh SOURCE_DIR BUILD_DIR [SECONDS [TARGET]]
set -euo pipefail
source_dir=$1
build_dir=$2
seconds=${3:-60}
target=${4:-fuzz_repair}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Each target is built from the sources the build itself lists for the
# libraries it exercises.
case "$target" in
    fuzz_repair) libraries=(repair) seeds=$here/corpus rate=2000 ;;
    fuzz_names) libraries=(repair) seeds=$here/names rate=2000 ;;
    fuzz_arguments) libraries=(repair codes files modules terminal) seeds=$here/arguments rate=12000 ;;
    *) echo "no fuzz target $target" >&2; exit 2 ;;
esac
sources=()
for library in "${libraries[@]}"; do
    mapfile -t listed < "$build_dir/src/$library.sources"
    sources+=("${listed[@]}")
done
clang++ -std=c++17 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -DISO_VERSION='"fuzz"' -DREPAIR_DATA_DIR="\"$source_dir/src/repair/data\"" \
    -I"$source_dir/src" -I"$build_dir/src" "${sources[@]}" "$here/$target.cpp" -o "$work/$target" -ldl
# New inputs go to a corpus of this run's own; the kept seeds stay as they are.
mkdir "$work/corpus"
cd "$work"
# The suite runs the same inputs every time: a fixed seed and a fixed number
# of runs (rate a second, about what the time allows here), so a run that
# fails fails again, and a slower machine runs a part of the same.
# FUZZ_SEED=0 asks libFuzzer for a seed of its own, to explore further.
"./$target" -seed="${FUZZ_SEED:-20270102}" -runs=$((seconds * rate)) -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=1024 -print_final_stats=1 "$work/corpus" "$seeds" 2>&1 | tail -n 15
