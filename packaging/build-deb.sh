#!/usr/bin/env bash
# Builds the Debian package in its own build folder, with the compiler and
# linker flags Debian's own packages get (hardening included), and prints the
# path of the .deb. Usage: build-deb.sh [build folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-deb}

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
{
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None \
        -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
        -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" \
        -DISO_BUILD_TESTS=OFF -DISO_BUILD_BENCH=OFF -DISO_STRIP_ON_INSTALL=ON
    cmake --build "$build"
    rm -f "$build"/iso8859-2-table_*.deb
    (cd "$build" && cpack)
} >&2
ls "$build"/iso8859-2-table_*.deb
