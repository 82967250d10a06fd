# Sourced by scripts that need a private X display. start_xvfb WORKDIR starts
# Xvfb on a free display, sets XVFB_PID, and points DISPLAY, the Qt platform,
# HOME and XDG_RUNTIME_DIR of later commands at it and at WORKDIR.
start_xvfb() {
    local work=$1
    Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp 4>"$work/display" 2>/dev/null &
    XVFB_PID=$!
    for _ in $(seq 1 200); do
        [ -s "$work/display" ] && break
        sleep 0.05
    done
    [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; return 1; }
    chmod 700 "$work"
    export DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb HOME=$work XDG_RUNTIME_DIR=$work
}

# start_private_xvfb: start_xvfb in a new folder, $work; the server ends and
# the folder goes when the script exits.
start_private_xvfb() {
    work=$(mktemp -d)
    XVFB_PID=""
    trap 'kill $XVFB_PID 2>/dev/null; rm -rf "$work"' EXIT
    start_xvfb "$work"
}
