#!/usr/bin/env bash
# Installs what a Debian 12 machine lacks for the chosen task, then:
#   run      builds the program alone and starts it
#   test     builds everything and runs the whole suite, then again with
#            AddressSanitizer and UBSan
#   package  builds the Debian package and installs it
#   bench    builds the benchmarks and runs them
set -euo pipefail

mode=${1:-run}
root=$(cd "$(dirname "$0")/.." && pwd)

run_packages=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins libqt6printsupport6
              libcups2-dev libxcb1-dev pkg-config fonts-liberation2 unicode-data
              libhtml-html5-entities-perl qt6-l10n-tools qt6-translations-l10n
              hunspell-cs hunspell-pl hunspell-sk hunspell-hu hunspell-sl hunspell-hr
              hunspell-de-de hunspell-en-us hunspell-fr-classical hunspell-es hunspell-it
              hunspell-pt-pt hunspell-ro)
package_packages=(dpkg-dev file)
bench_packages=(libbenchmark-dev xvfb ascii valgrind time uchardet enca strace man-db bsdextrautils
                unzip libarchive-tools convmv python3)
test_packages=(clang-format xvfb xdotool xclip poppler-utils libx11-dev desktop-file-utils
               appstream valgrind lintian cups-daemon cups-client openbox xfwm4 dbus-daemon
               dbus-bin wmctrl x11-utils weston xwayland qt6-wayland at-spi2-core
               libatspi2.0-dev libgtest-dev orca wl-clipboard xfce4-settings locales clang libclang-rt-14-dev
               unzip libarchive-tools convmv python3 tar util-linux)

case "$mode" in
    run) packages=("${run_packages[@]}") ;;
    package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
    bench) packages=("${run_packages[@]}" "${bench_packages[@]}") ;;
    test) packages=("${run_packages[@]}" "${package_packages[@]}" "${bench_packages[@]}"
                    "${test_packages[@]}") ;;
    *) echo "usage: $0 run|test|package|bench" >&2; exit 2 ;;
esac

# Runs a command as root: directly for root, through sudo for a user who
# has it. Without sudo, says what root has to run and stops.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "This needs root, and sudo is not installed. Run as root, then run this again:" >&2
        echo "  $root_line" >&2
        exit 1
    fi
}

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    root_line="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
fi

cd "$root"
case "$mode" in
    run)
        cmake --preset default -DISO_BUILD_TESTS=OFF -DISO_BUILD_BENCH=OFF
        cmake --build --preset default --target iso8859-2-table
        exec build/src/iso8859-2-table
        ;;
    package)
        deb=$(packaging/build-deb.sh "$root/build-deb")
        root_line="apt-get install -y $deb"
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb"
        ;;
    bench)
        cmake --preset default -DISO_BUILD_TESTS=OFF -DISO_BUILD_BENCH=ON
        cmake --build --preset default --target iso8859-2-table bare_window table_bench repair_rates
        build/bench/table_bench
        bench/startup.sh
        bench/callgrind.sh
        bench/lookup.sh
        bench/repair.sh
        build/bench/repair_rates tests/texts
        bench/manpages.sh
        ;;
    test)
        # Both suites run whatever the first gives; the summary names each.
        suite() {
            local preset=$1
            cmake --preset "$preset" -DISO_BUILD_TESTS=ON -DISO_BUILD_BENCH=ON &&
                cmake --build --preset "$preset" &&
                ctest --preset "$preset"
        }
        failed=()
        suite default || failed+=("the normal build")
        suite asan || failed+=("the AddressSanitizer and UBSan build")
        if [ ${#failed[@]} -gt 0 ]; then
            printf 'FAILED: the suite in %s\n' "${failed[@]}" >&2
            exit 1
        fi
        echo "Both suites passed: the normal build and the AddressSanitizer and UBSan build."
        ;;
esac
