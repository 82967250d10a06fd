#!/usr/bin/env bash
# Runs a scripted session under valgrind's memcheck and fails when memory
# is definitely lost, or misused, anywhere the program's own sources appear
# in the stack. What libraries keep for the life of the process is theirs.
# Usage: valgrind_test.sh <test binary> <the program's source folder>
set -euo pipefail
binary=$1
sources=$2
log=$(mktemp)
trap 'rm -f "$log"' EXIT

QT_QPA_PLATFORM=offscreen valgrind --leak-check=full --show-leak-kinds=definite \
    --num-callers=50 --log-file="$log" "$binary" >/dev/null

# Source files of the program, as valgrind names them in stack frames.
ours=$(cd "$sources" && find . -name '*.cpp' -printf '%f\n' | paste -sd'|')

# valgrind's records are separated by lines holding only the "==pid==" prefix.
bad=$(awk -v ours="($ours):[0-9]+" '
    /^==[0-9]+== $/ { if (record ~ /(definitely lost|Invalid|uninitialised|Mismatched)/ && record ~ ours) print record; record = ""; next }
    { record = record $0 "\n" }
    END { if (record ~ /(definitely lost|Invalid|uninitialised|Mismatched)/ && record ~ ours) print record }
' "$log")

grep -E "definitely lost:|ERROR SUMMARY" "$log" | sed 's/^==[0-9]*== *//'
if [ -n "$bad" ]; then
    echo "memcheck found faults in the program's own code:"
    echo "$bad"
    exit 1
fi
echo "no memory lost or misused in the program's own code"
