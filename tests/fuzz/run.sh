#!/usr/bin/env bash
# Builds the repair engine's fuzz target with clang, AddressSanitizer and
# UBSan, and runs it for a bounded time from the seed corpus kept here.
# Usage: run.sh SOURCE_DIR BUILD_DIR [SECONDS]
set -euo pipefail
source_dir=$1
build_dir=$2
seconds=${3:-60}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clang++ -std=c++17 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$source_dir/src" -I"$build_dir/src" \
    "$source_dir"/src/repair/*.cpp "$here/fuzz_repair.cpp" -o "$work/fuzz_repair"
# New inputs go to a corpus of this run's own; the kept seeds stay as they are.
mkdir "$work/corpus"
cd "$work"
./fuzz_repair -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -print_final_stats=1 \
    "$work/corpus" "$here/corpus" 2>&1 | tail -n 15
