#!/usr/bin/env bash
# Builds the .deb as a user does, checks it with Debian's lintian, unpacks it
# into a scratch root and checks that a desktop finds everything where it
# looks, and that the desktop entry starts the program.
# Usage: package_test.sh <build folder for the package>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/xvfb.sh"

build=$1
app_id=org.codetables.Iso88592Table
work=$(mktemp -d)
XVFB_PID=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

deb=$("$here/../packaging/build-deb.sh" "$build" 2>"$work/build.log") ||
    { cat "$work/build.log" >&2; fail "the package did not build"; }

# Errors, warnings and the pedantic and informational tags alike.
lintian --pedantic --info "$deb" >"$work/lintian" 2>&1 || true
grep -v 'running with root privileges' "$work/lintian" >&2 &&
    fail "lintian has something to say about $(basename "$deb")"

dpkg-deb -x "$deb" "$work/root"
root=$work/root/usr

for file in bin/iso8859-2-table \
            lib/iso8859-2-table/modules/libiso8859-2-table-gui.so \
            lib/iso8859-2-table/modules/libiso8859-2-table-repair.so \
            lib/iso8859-2-table/iso8859-2-table-selection \
            share/applications/$app_id.desktop \
            share/applications/$app_id.Repair.desktop \
            share/metainfo/$app_id.metainfo.xml \
            share/icons/hicolor/16x16/apps/$app_id.png \
            share/icons/hicolor/32x32/apps/$app_id.png \
            share/icons/hicolor/scalable/apps/$app_id.svg \
            share/man/man1/iso8859-2-table.1.gz \
            share/bash-completion/completions/iso8859-2-table \
            share/doc/iso8859-2-table/copyright \
            share/doc/iso8859-2-table/changelog.gz; do
    [ -f "$root/$file" ] || fail "missing /usr/$file"
done
[ -x "$root/bin/iso8859-2-table" ] || fail "the program is not executable"
# The completion loads in bash and offers the options.
offered=$(bash -c ". '$root/share/bash-completion/completions/iso8859-2-table'
    COMP_WORDS=(iso8859-2-table --ex); COMP_CWORD=1; _iso8859_2_table; echo \"\${COMPREPLY[*]}\"")
[ "$offered" = "--explain" ] || fail "the bash completion offers '$offered' for --ex"
for size in 16 32; do
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    dims=$(od -An -tu4 --endian=big -j16 -N8 "$root/share/icons/hicolor/${size}x${size}/apps/$app_id.png" | xargs)
    [ "$dims" = "$size $size" ] || fail "the ${size} px icon is $dims"
done

desktop-file-validate "$root/share/applications/$app_id.desktop"
desktop-file-validate "$root/share/applications/$app_id.Repair.desktop"
# A file manager's "Open With" offers the repair window for a text file;
# the menu's entry still opens the table, its action an empty repair window.
grep -qx 'MimeType=text/plain;' "$root/share/applications/$app_id.Repair.desktop" ||
    fail "the repair entry takes no text files"
grep -qx 'Exec=iso8859-2-table --open %F' "$root/share/applications/$app_id.Repair.desktop" ||
    fail "the repair entry does not open its files"
grep -qx 'Exec=iso8859-2-table --open' "$root/share/applications/$app_id.desktop" ||
    fail "the desktop entry has no action to repair a text"
appstreamcli validate --no-net "$root/share/metainfo/$app_id.metainfo.xml"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins fonts-liberation2; do
    grep -q "$package" <<<"$depends" || fail "Depends lacks $package: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for package in wl-clipboard qt6-translations-l10n; do
    grep -q "$package" <<<"$recommends" || fail "Recommends lacks $package: $recommends"
done
icon=$(sed -n 's/^Icon=//p' "$root/share/applications/$app_id.desktop")
[ "$icon" = "$app_id" ] || fail "desktop entry names icon $icon"

# The terminal answers with no display, and finds the graphical module for
# its page where the package put it.
first=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/bin/iso8859-2-table" 0xA1 | head -n 1)
[ "$first" = "Ą 161" ] || fail "the installed look-up of 0xA1 starts '$first'"
env -u DISPLAY -u WAYLAND_DISPLAY "$root/bin/iso8859-2-table" --pdf "$work/page.pdf" 161 ||
    fail "the installed program wrote no page"
[ -s "$work/page.pdf" ] || fail "the installed program's page is empty"

# Start it the way a launcher does: the Exec line, with the package's bin on PATH.
# The entry's own Exec line, not its action's.
exec_line=$(sed -n 's/^Exec=//p' "$root/share/applications/$app_id.desktop" | head -n 1)
start_xvfb "$work"
# Starts an Exec line as a launcher would and waits for its window, named
# as the pattern says; the program is left running in app_pid.
start_and_wait() {
    local line=$1 title=$2 what=$3 window=""
    PATH=$root/bin:$PATH $line &
    app_pid=$!
    for _ in $(seq 1 200); do
        window=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && return 0
        kill -0 "$app_pid" 2>/dev/null || fail "the program of the $what ended at start"
        sleep 0.05
    done
    fail "no window from the $what"
}
start_and_wait "$exec_line" '^ISO 8859-2 table$' "desktop entry's Exec line"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
# The desktop action's repair window, from its module where the package put it.
action_line=$(sed -n 's/^Exec=\(.*--open\)$/\1/p' "$root/share/applications/$app_id.desktop" | head -n 1)
start_and_wait "$action_line" '^Repair text' "desktop action's Exec line"
echo "package: lintian, files, validators and start from the desktop entry all fine"
