#!/usr/bin/env bash
# Makes docs/screenshot.png: the window under Xvfb with "161" typed in.
# Needs a build (scripts/setup.sh), xvfb, xdotool and imagemagick.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp 4>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 1 200); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb HOME=$work XDG_RUNTIME_DIR=$work
"$root/build/src/iso8859-2-table" &
window=$(xdotool search --sync --onlyvisible --name '^ISO 8859-2 table$' | head -n 1)
xdotool windowfocus --sync "$window" type --delay 50 161
sleep 0.5
import -window "$window" "$root/docs/screenshot.png"
kill %2
echo "wrote docs/screenshot.png"
