#!/usr/bin/env bash
# Makes docs/screenshot.png: the window under Xvfb with "161" typed in.
# Needs a build (scripts/setup.sh), xvfb, xdotool and imagemagick.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/xvfb.sh"
start_private_xvfb
"$root/build/src/iso8859-2-table" &
window=$(xdotool search --sync --onlyvisible --name '^ISO 8859-2 table$' | head -n 1)
xdotool windowfocus --sync "$window" type --delay 50 161
sleep 0.5
import -window "$window" "$root/docs/screenshot.png"
kill %2
echo "wrote docs/screenshot.png"
