#!/usr/bin/env bash
# Proves the README on a pristine Debian 12: makes a minimal bookworm root
# with the host's apt sources, installs git only, clones this repository into
# it and then, inside the root,
#   1. a user without sudo asks for the run command: one message, nothing else;
#   2. the run command as root: its window must appear on a private Xvfb;
#   3. the test command: the whole suite (FRESH_MACHINE_TEST_RUNS times);
#   4. the package: built, installed with apt, and lintian must say nothing.
# FRESH_MACHINE_BUSY_REPEAT=1 (off by default; CI does not set it) adds,
# after the test command, the desktop tests again and again on two of this
# machine's processors, both kept busy, as on a loaded machine with two
# cores: 20 runs in the normal build and 10 in the sanitizer build each,
# and prints how many passed. FRESH_MACHINE_BUSY_TESTS names the tests to
# repeat, when not all four. Started as `taskset -c 0,1 tests/fresh_machine.sh`,
# all of it runs as on a machine with two cores.
# Needs root (debootstrap and chroot). Everything it starts it ends by PID,
# and it unmounts and removes the root whatever happens.

# Read whole before it starts: a checkout that changes this file while it
# runs, for an hour and more, cannot change what it does next.
{
set -euo pipefail

[ "$(id -u)" -eq 0 ] || { echo "fresh_machine.sh needs root (debootstrap, chroot)" >&2; exit 1; }
repo=$(cd "$(dirname "$0")/.." && git rev-parse --show-toplevel)

host_tools=(debootstrap xvfb xdotool)
missing=()
for package in "${host_tools[@]}"; do
    [ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" = "install ok installed" ] ||
        missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

work=$(mktemp -d /var/tmp/fresh-machine.XXXXXX)
root=$work/root
mounts=()
pids=()
cleanup() {
    set +e
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    # Whatever still runs inside the root (the suite ends its own, so
    # normally nothing).
    for link in /proc/[0-9]*/root; do
        [ "$(readlink "$link" 2>/dev/null)" = "$root" ] || continue
        pid=${link#/proc/}
        kill -9 "${pid%/root}" 2>/dev/null
    done
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}"
    done
    # Only once nothing is mounted below it.
    if ! grep -q " $root" /proc/mounts; then
        rm -rf "$work"
    else
        echo "left $work: still mounted" >&2
    fi
}
trap cleanup EXIT
# Stopped from outside (its process group ended), it still cleans up.
trap 'exit 143' HUP INT TERM

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $(date +%T) $*"; }
elapsed() { echo "$((SECONDS - $1)) s"; }

# The host's own Debian mirror, so the root gets what the host would.
mirror=${FRESH_MACHINE_MIRROR:-}
if [ -z "$mirror" ]; then
    mirror=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
        awk '/^URIs:/ {uri = $2} /^Suites:/ && / bookworm( |$)/ {print uri; exit}')
fi
if [ -z "$mirror" ]; then
    mirror=$(awk '$1 == "deb" && $3 == "bookworm" {print $2; exit}' /etc/apt/sources.list 2>/dev/null)
fi
mirror=${mirror:-http://deb.debian.org/debian}

start=$SECONDS
step "debootstrap --variant=minbase bookworm from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -n 20 "$work/debootstrap.log" >&2; fail "debootstrap"; }
rm -f "$root/etc/apt/sources.list" "$root"/etc/apt/sources.list.d/*
[ -f /etc/apt/sources.list ] && cp /etc/apt/sources.list "$root/etc/apt/"
for file in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && cp "$file" "$root/etc/apt/sources.list.d/"
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
echo "debootstrap: $(elapsed $start)"

mount_in() {
    mkdir -p "$root$2"
    mount "${@:3}" "$1" "$root$2"
    mounts+=("$root$2")
}
mount_in proc /proc -t proc
mount_in sysfs /sys -t sysfs
mount_in /dev /dev --bind
mount_in /dev/pts /dev/pts --bind
mount_in tmpfs /dev/shm -t tmpfs -o mode=1777
mount_in "$repo" /mnt/repo --bind -o ro

# Runs a command in the root as a fresh login would: a clean environment.
in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

start=$SECONDS
step "apt-get install git; git clone"
in_root bash -c 'apt-get update -q && apt-get install -y -q --no-install-recommends git' \
    >"$work/git.log" 2>&1 || { tail -n 20 "$work/git.log" >&2; fail "installing git"; }
in_root git clone -q /mnt/repo /opt/iso8859-2-table
in_root chmod -R a+rX /opt/iso8859-2-table
echo "git: $(elapsed $start)"

step "the run command as a user without sudo"
set +e
chroot --userspec=65534:65534 "$root" /usr/bin/env -i HOME=/tmp PATH=/usr/bin:/bin \
    bash /opt/iso8859-2-table/scripts/setup.sh run >"$work/nosudo.out" 2>"$work/nosudo.err"
status=$?
set -e
cat "$work/nosudo.err"
[ "$status" -ne 0 ] || fail "the run command succeeded without root or sudo"
[ ! -s "$work/nosudo.out" ] || fail "it went on without root: $(head -n 3 "$work/nosudo.out")"
grep -q '^  apt-get update && apt-get install -y --no-install-recommends cmake ' "$work/nosudo.err" ||
    fail "no apt-get line for root in its message"
[ "$(wc -l <"$work/nosudo.err")" -eq 2 ] || fail "more than the one message"

start=$SECONDS
step "the run command as root"
Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp 4>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 1 200); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || fail "Xvfb did not start"
display=:$(cat "$work/display")
# Xvfb listens on an abstract socket too, which a chroot shares.
in_root DISPLAY="$display" bash /opt/iso8859-2-table/scripts/setup.sh run >"$work/run.log" 2>&1 &
run_pid=$!
pids+=("$run_pid")
window=""
while [ -z "$window" ]; do
    kill -0 "$run_pid" 2>/dev/null || { tail -n 30 "$work/run.log" >&2; fail "the run command ended"; }
    [ $((SECONDS - start)) -lt 1800 ] || fail "no window after 30 minutes"
    window=$(DISPLAY=$display xdotool search --onlyvisible --name '^ISO 8859-2 table$' 2>/dev/null |
        head -n 1) || true
    sleep 1
done
echo "run command: window visible after $(elapsed $start)"
grep -h '^Need to get' "$work/run.log" || true
kill "$run_pid"
wait "$run_pid" 2>/dev/null || true

# FRESH_MACHINE_TEST_RUNS=N runs the test command N times in a row, to show
# that it passes every time; the first run installs and builds.
for run in $(seq 1 "${FRESH_MACHINE_TEST_RUNS:-1}"); do
    start=$SECONDS
    step "the test command (run $run)"
    # On a failure, what failed in either suite, then the end of the log.
    in_root bash /opt/iso8859-2-table/scripts/setup.sh test >"$work/test.log" 2>&1 ||
        { grep -E -B2 -A12 '^(FAIL!|QFATAL)|\*\*\*(Failed|Timeout|Exception)' "$work/test.log" >&2
          tail -n 60 "$work/test.log" >&2; fail "the test command (run $run)"; }
    grep -E 'tests passed|Both suites' "$work/test.log"
    grep -h '^Need to get' "$work/test.log" || true
    echo "test command: $(elapsed $start)"
done

if [ "${FRESH_MACHINE_BUSY_REPEAT:-0}" = 1 ]; then
    start=$SECONDS
    step "the desktop tests repeated with both cores busy"
    # The first two processors this script may use, for the rest of the
    # repetition and all it starts.
    allowed=$(taskset -cp $$ | sed 's/.*: //')
    processors=()
    for item in ${allowed//,/ }; do
        processors+=($(seq "${item%-*}" "${item#*-}"))
    done
    taskset -pc "${processors[0]},${processors[1]:-${processors[0]}}" $$ >/dev/null
    hogs=()
    for _ in 1 2; do
        in_root sha256sum /dev/zero >/dev/null &
        hogs+=($!)
        pids+=($!)
    done
    repeat_failed=0
    for test in ${FRESH_MACHINE_BUSY_TESTS:-tst_wayland tst_clipboard tst_e2e tst_orca}; do
        for build in "default 20" "asan 10"; do
            read -r preset runs <<<"$build"
            passed=0
            for run in $(seq 1 "$runs"); do
                # Half the runs as a session without LANG starts them.
                if [ $((run % 2)) -eq 0 ]; then lang=LANG=C.UTF-8; else lang="-u LANG"; fi
                if in_root bash -c "cd /opt/iso8859-2-table && env $lang ctest --preset $preset -R '^$test\$' --output-on-failure" \
                    >"$work/repeat.log" 2>&1; then
                    passed=$((passed + 1))
                else
                    grep -E -A12 '^(FAIL!|QFATAL)|kept in' "$work/repeat.log" >&2 || tail -n 30 "$work/repeat.log" >&2
                fi
            done
            echo "$test ($preset build, both cores busy): $passed of $runs passed"
            [ "$passed" -eq "$runs" ] || repeat_failed=1
        done
    done
    kill "${hogs[@]}" 2>/dev/null || true
    wait "${hogs[@]}" 2>/dev/null || true
    taskset -pc "$allowed" $$ >/dev/null
    echo "repeated desktop tests: $(elapsed $start)"
    [ "$repeat_failed" -eq 0 ] || fail "a desktop test failed with both cores busy"
fi

start=$SECONDS
step "the package"
in_root bash /opt/iso8859-2-table/scripts/setup.sh package >"$work/package.log" 2>&1 ||
    { tail -n 30 "$work/package.log" >&2; fail "building or installing the package"; }
in_root dpkg-query -W iso8859-2-table
in_root bash -c 'lintian --pedantic --info /opt/iso8859-2-table/build-deb/iso8859-2-table_*.deb' \
    >"$work/lintian.log" 2>&1 || true
if grep -v 'running with root privileges' "$work/lintian.log"; then
    fail "lintian has something to say"
fi
echo "package and lintian: $(elapsed $start)"
echo "fresh machine: all fine"
exit
}
