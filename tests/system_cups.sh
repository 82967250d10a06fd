#!/usr/bin/env bash
# The suite must never print on the machine's own printers. "before" records
# the jobs the machine's CUPS knows, "after" fails on any job that came since.
# Usage: system_cups.sh before|after <state file>
set -euo pipefail
mode=$1
state=$2
# The machine's own server, as the user's programs reach it; every other test
# runs with CUPS_SERVER pointing elsewhere.
unset CUPS_SERVER

if ! lpstat -r 2>/dev/null | grep -qx 'scheduler is running'; then
    rm -f "$state"
    echo "SKIPPED: no CUPS server is running on this machine, so there are no jobs to compare"
    # Only the last step shows as skipped: a skipped setup would keep the
    # suite from running.
    [ "$mode" = after ] && exit 77
    exit 0
fi

jobs() { lpstat -W all -o 2>/dev/null | awk '{print $1}' | sort; }
case "$mode" in
    before)
        jobs >"$state"
        echo "the machine's CUPS knows $(wc -l <"$state") jobs before the suite"
        ;;
    after)
        [ -f "$state" ] || { echo "SKIPPED: CUPS was not running before the suite"; exit 77; }
        new=$(jobs | comm -13 "$state" -)
        if [ -n "$new" ]; then
            echo "FAIL: the suite sent jobs to the machine's own printers:" >&2
            echo "$new" >&2
            exit 1
        fi
        echo "the machine's CUPS got no job from the suite"
        ;;
esac
