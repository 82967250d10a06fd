#!/usr/bin/env bash
# Correct running text the repair engine has never seen: the translated
# manual pages installed on this machine (Czech, Polish, Slovak, Hungarian,
# Slovenian, Croatian, German, French, Romanian), one text per page, each
# line alone and each page whole. Prints repair_rates' count of false
# changes on them, which must be 0, and each change.
# Usage: bench/manpages.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/pages"
for page in /usr/share/man/{cs,pl,sk,hu,sl,hr,de,fr,ro}/man[1-8]/*; do
    [ -f "$page" ] || continue
    language=$(basename "$(dirname "$(dirname "$page")")")
    # As a reader sees it, without the layout's spaces.
    MANWIDTH=2000 man -E UTF-8 -l "$page" 2>/dev/null | col -b | sed 's/^ *//' |
        grep -v '^$' > "$work/pages/$language-$(basename "$page").txt" || true
done
pages=$(find "$work/pages" -name '*.txt' -size +0 | wc -l)
echo "manual_pages=$pages"
[ "$pages" -gt 0 ] || exit 0
"$build/bench/repair_rates" "$work/pages" | sed -n '/^false_changes/,/^repaired /p' | grep -v '^repaired '
