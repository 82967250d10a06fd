#!/usr/bin/env bash
# Installs what a Debian 12 machine lacks, builds, then starts the program
# ("run") or runs the whole test suite ("test").
set -euo pipefail

mode=${1:-run}
root=$(cd "$(dirname "$0")/.." && pwd)

build_packages=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins libqt6printsupport6
                fonts-liberation2 libbenchmark-dev unicode-data)
test_packages=(clang-format xvfb xdotool xclip poppler-utils libx11-dev desktop-file-utils appstream
               dpkg-dev file valgrind)

case "$mode" in
    run) packages=("${build_packages[@]}") ;;
    test) packages=("${build_packages[@]}" "${test_packages[@]}") ;;
    *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

cd "$root"
cmake --preset default
cmake --build --preset default

case "$mode" in
    run) exec build/src/iso8859-2-table ;;
    test)
        ctest --preset default
        # The same suite once more, built with AddressSanitizer and UBSan.
        cmake --preset asan
        cmake --build --preset asan
        ctest --preset asan
        ;;
esac
