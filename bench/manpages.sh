#!/usr/bin/env bash
# Correct running text the repair engine has never seen: the translated
# manual pages installed on this machine, in every language (or in those
# named), one text per page, each line alone and each page whole. Prints
# repair_rates' count of false changes on them, which must be 0, and each
# change.
# Usage: bench/manpages.sh [build-dir [LANGUAGE...]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shift || true
if [ $# -eq 0 ]; then
    set -- $(cd /usr/share/man && ls -d [a-z][a-z]*/ | tr -d /)
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/pages"
for language in "$@"; do
for page in /usr/share/man/"$language"/man[1-8]/*; do
    [ -f "$page" ] || continue
    # As a reader sees it, without the layout's spaces.
    MANWIDTH=2000 man -E UTF-8 -l "$page" 2>/dev/null | col -b | sed 's/^ *//' |
        grep -v '^$' > "$work/pages/$language-$(basename "$page").txt" || true
done
done
pages=$(find "$work/pages" -name '*.txt' -size +0 | wc -l)
echo "manual_pages=$pages"
[ "$pages" -gt 0 ] || exit 0
"$build/bench/repair_rates" "$work/pages" | sed -n '/^false_changes/,/^repaired /p' | grep -v '^\(repaired\|kept\) '
