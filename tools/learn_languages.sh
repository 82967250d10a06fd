#!/usr/bin/env bash
# Learns what the repair engine knows of each language from the Debian
# dictionaries that src/repair/data/languages.txt names, into the files kept
# beside it: languagemodel.inc, compiled into the engine, and words/, a
# sample of each dictionary's words for the tests. Run it again when that
# list changes; the build needs none of these packages. It downloads them
# with apt-get (no install), so it runs on any Debian 12 with a package
# list.
# Usage: tools/learn_languages.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
data=$root/src/repair/data
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mapfile -t entries < <(grep -v '^#' "$data/languages.txt" | awk 'NF >= 3')
# aspell's prezip-bin unpacks its word lists; CLDR's exemplars name each
# language's letters.
packages=(aspell unicode-cldr-core)
for entry in "${entries[@]}"; do
    read -r _ package _ <<< "$entry"
    packages+=("$package")
done
mkdir "$work/debs" "$work/root"
(cd "$work/debs" && apt-get download $(printf '%s\n' "${packages[@]}" | sort -u))
for deb in "$work"/debs/*.deb; do
    dpkg-deb -x "$deb" "$work/root"
done

arguments=()
for entry in "${entries[@]}"; do
    read -r code _ dictionary _ <<< "$entry"
    file=$work/root$dictionary
    case "$dictionary" in
        *.cwl.gz)
            # An aspell word list, in the charset its .dat names.
            name=$(basename "$dictionary" .cwl.gz)
            charset=$(awk '$1 == "charset" {print $2}' "$work/root/usr/lib/aspell/$name.dat")
            zcat "$file" | "$work/root/usr/bin/prezip-bin" -d |
                iconv -f "$charset" -t UTF-8 > "$work/$code.words"
            file=$work/$code.words ;;
    esac
    arguments+=("$code=$file")
done

c++ -std=c++17 -O2 -I"$root/src" -I"$root/tools" "$root/tools/gen_language_model.cpp" \
    -o "$work/gen_language_model"
rm -rf "$data/words"
mkdir "$data/words"
"$work/gen_language_model" "$data/languagemodel.inc" --words "$data/words" \
    --alphabets "$work/root/usr/share/unicode/cldr/common/main" "${arguments[@]}"
echo "learned ${#entries[@]} languages into $data"
