#!/usr/bin/env bash
# --names on a tree of 100,000 entries, mostly clean: names of the hunspell
# dictionaries' words in thirteen languages, with a part for each kind of
# garbling made by the real tool (a zip written as Windows writes one,
# unpacked by Debian's unzip, bsdtar and Python's zipfile; GNU tar archives
# of ISO 8859-2 and Windows-1250 names; convmv for the mounts and the double
# conversion). Prints the false renames of clean names, the rate of names
# repaired exactly kind by kind (where the name survived the tool), and the
# time of a dry run against `find -print` and against convmv told the right
# encoding, with peak memory; then build/bench/names_rates, the false renames
# of every dictionary word that may look garbled, beside garbled names.
# Usage: bench/names.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
program=$build/src/iso8859-2-table
python=/usr/bin/python3
work=$(mktemp -d)
# NAMES_BENCH_KEEP=1 keeps the tree, to profile on.
if [ "${NAMES_BENCH_KEEP:-}" = 1 ]; then
    echo "tree=$work/tree"
else
    trap 'rm -rf "$work"' EXIT
fi
export LC_ALL=C.UTF-8

"$python" - "$work" <<'PY'
import os, random, struct, subprocess, sys, zlib
work = sys.argv[1]
random.seed(45)
def words(dic):
    enc = 'utf-8'
    for line in open('/usr/share/hunspell/%s.aff' % dic, encoding='latin-1'):
        if line.startswith('SET'):
            enc = line.split()[1]
    lines = open('/usr/share/hunspell/%s.dic' % dic, encoding=enc, errors='replace').read().split('\n')[1:]
    return [w for w in (l.split('/')[0].strip() for l in lines) if w and w.isalpha() and '\ufffd' not in w]
central = ['cs_CZ', 'pl_PL', 'sk_SK', 'hu_HU', 'sl_SI', 'hr_HR', 'de_DE']
others = ['en_US', 'fr', 'es_ES', 'it_IT', 'pt_PT', 'ro_RO']
vocab = {d: words(d) for d in central + others}
def name(dics, accented):
    while True:
        ws = vocab[random.choice(dics)]
        n = ' '.join(random.choice(ws) for _ in range(random.randint(1, 3)))
        n += random.choice(['', '.txt', '.pdf', '.odt', '.jpg', ' (2).doc'])
        if not accented or any(ord(c) > 127 for c in n):
            return n
# The clean part: 98,000 entries in folders of 100.
clean = os.path.join(work, 'tree', 'clean')
count = 0
for f in range(980):
    folder = os.path.join(clean, name(central + others, False))
    while os.path.exists(folder):
        folder += '_'
    os.makedirs(folder)
    count += 1
    for i in range(99):
        p = os.path.join(folder, name(central + others, False))
        if not os.path.exists(p):
            open(p, 'w').close()
        count += 1
# Each kind: names with letters of the seven languages, each file holding
# its own name in UTF-8.
def zipfile_bytes(entries):
    out = bytearray(); central_dir = bytearray()
    for n, data in entries:
        crc = zlib.crc32(data); off = len(out)
        out += struct.pack('<IHHHHHIIIHH', 0x04034b50, 20, 0, 0, 0, 0x21, crc, len(data), len(data), len(n), 0) + n + data
        central_dir += struct.pack('<IHHHHHHIIIHHHHHII', 0x02014b50, 20, 20, 0, 0, 0, 0x21, crc, len(data), len(data), len(n), 0, 0, 0, 0, 0x20, off) + n
    at = len(out)
    out += central_dir + struct.pack('<IHHHHIIH', 0x06054b50, 0, 0, len(entries), len(entries), len(central_dir), at, 0)
    return bytes(out)
def originals(encoding, test=None, n=250):
    got = set()
    while len(got) < n:
        s = name(central, True)
        try:
            b = s.encode(encoding)
            if test and not test(s):
                continue
        except UnicodeError:
            continue
        got.add(s)
    return sorted(got)
kinds = os.path.join(work, 'tree', 'kinds')
def fits_utf8_as(codec):
    def test(s):
        s.encode('utf-8').decode(codec)
        return True
    return test
for kind, tool, codec in [('unzip', 'unzip', 'cp852'), ('bsdtar', 'bsdtar', 'cp852'),
                          ('zipfile', 'python', 'cp852'), ('tar-iso8859-2', 'tar', 'iso-8859-2'),
                          ('tar-windows-1250', 'tar', 'cp1250'),
                          ('twice-iso8859-2', 'convmv', 'iso-8859-2'),
                          ('mount-windows-1250', 'convmv', 'cp1250'),
                          ('mount-iso8859-1', 'convmv', 'latin-1'),
                          ('mount-windows-1252', 'convmv', 'cp1252')]:
    where = os.path.join(kinds, kind)
    os.makedirs(where)
    if tool == 'convmv':
        names = originals('utf-8', fits_utf8_as(codec))
    else:
        names = originals(codec)
    if tool in ('unzip', 'bsdtar', 'python'):
        z = os.path.join(work, kind + '.zip')
        open(z, 'wb').write(zipfile_bytes([(s.encode(codec), s.encode()) for s in names]))
        cmd = {'unzip': ['unzip', '-q', z], 'bsdtar': ['bsdtar', '-xf', z],
               'python': [sys.executable, '-c', 'import zipfile,sys; zipfile.ZipFile(sys.argv[1]).extractall(".")', z]}[tool]
        subprocess.run(cmd, cwd=where, check=True)
    elif tool == 'tar':
        staging = os.path.join(work, kind + '.staging'); os.makedirs(staging)
        for s in names:
            open(os.path.join(staging.encode(), s.encode(codec)), 'wb').write(s.encode())
        subprocess.run(['tar', '-C', staging, '-cf', os.path.join(work, kind + '.tar'), '.'], check=True)
        subprocess.run(['tar', '-xf', os.path.join(work, kind + '.tar')], cwd=where, check=True)
    else:
        for s in names:
            open(os.path.join(where, s), 'w').write(s)
        subprocess.run(['convmv', '--nosmart', '--notest', '-r', '-f', codec, '-t', 'utf-8', '.'],
                       cwd=where, check=True, capture_output=True)
    # Correct names put beside them afterwards: never to be renamed.
    for i in range(50):
        s = name(central + others, True)
        p = os.path.join(where, s)
        if not os.path.exists(p):
            open(p, 'w').write(s)
    count += 1 + len(os.listdir(where))
print('entries=%d' % (count + 1 + len(os.listdir(kinds))))
PY

# Dry runs, each the median of five, with its peak memory.
timed() {
    local label=$1
    shift
    /usr/bin/time -f "%M" -o "$work/time" "$@" > "$work/$label.out" 2> "$work/$label.err" || true
    local kilobytes
    kilobytes=$(tail -n 1 "$work/time")
    local seconds
    seconds=$("$python" - "$@" <<'PY'
import statistics, subprocess, sys, time
runs = []
for _ in range(5):
    start = time.perf_counter()
    subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    runs.append(time.perf_counter() - start)
print('%.4f' % statistics.median(runs))
PY
)
    echo "$label: ${seconds}s peak_rss=${kilobytes}KB"
    eval "${label}_s=$seconds"
}
# Warm the caches once, so that every tool reads the same.
find "$work/tree" -print > /dev/null
timed find find "$work/tree" -print
timed names "$program" --names "$work/tree"
timed convmv convmv -r -f cp852 -t utf-8 "$work/tree"
ratio() { "$python" -c "import sys; print('%.2f' % (float(sys.argv[1]) / float(sys.argv[2])))" "$1" "$2"; }
echo "names_vs_find=$(ratio "$names_s" "$find_s")"
echo "convmv_vs_find=$(ratio "$convmv_s" "$find_s")"
# Flat memory: the clean part whole takes as much as a tenth of it; what
# grows with the tree is only the garbled names kept.
mkdir "$work/tenth"
mapfile -t folders < <(find "$work/tree/clean" -mindepth 1 -maxdepth 1)
mv -t "$work/tenth" "${folders[@]:0:98}"
/usr/bin/time -f "%M" -o "$work/time" "$program" --names "$work/tenth" > /dev/null 2>&1 || true
echo "peak_rss_9800_clean_entries=$(tail -n 1 "$work/time")KB"
mv "$work/tenth"/* "$work/tree/clean/"
/usr/bin/time -f "%M" -o "$work/time" "$program" --names "$work/tree/clean" > /dev/null 2>&1 || true
echo "peak_rss_98000_clean_entries=$(tail -n 1 "$work/time")KB"

# The lines read back and checked against each file's own name.
"$python" - "$work" <<'PY'
import os, re, sys
work = sys.argv[1]
def unescape(s):
    out = bytearray(); i = 0
    while i < len(s):
        c = s[i]
        if c == '\\' and i + 1 < len(s):
            k = s[i + 1]
            n = {'x': 2, 'u': 4, 'U': 8}.get(k, 0)
            if n:
                v = int(s[i + 2:i + 2 + n], 16)
                out += bytes([v]) if k == 'x' else chr(v).encode('utf-8', 'surrogatepass')
                i += 2 + n
                continue
            out += k.encode(); i += 2
            continue
        out += c.encode(); i += 1
    return bytes(out)
form = re.compile(r"^(.*): '((?:[^'\\]|\\.)*)' -> '((?:[^'\\]|\\.)*)' \(([^()]*)\)$")
false = 0
found = set()
exact = {}; wrong = {}; lines_left = 0
for line in open(os.path.join(work, 'names.out'), encoding='utf-8'):
    m = form.match(line.rstrip('\n'))
    if not m:
        lines_left += 1
        continue
    folder, old, new = unescape(m.group(1)), unescape(m.group(2)), unescape(m.group(3))
    path = folder + b'/' + old
    if b'/tree/clean' in folder:
        false += 1
        print('  false rename:', line.rstrip())
        continue
    kind = os.path.basename(folder).decode()
    original = open(path, 'rb').read()
    found.add(path)
    if original == old:
        false += 1
        print('  false rename:', line.rstrip())
        continue
    if new == original:
        exact[kind] = exact.get(kind, 0) + 1
    else:
        wrong.setdefault(kind, []).append(line.rstrip())
print('false_renames=%d' % false)
# A name survived the tool where the tool kept each of its letters: unzip
# drops ś and writes Ň as i; Python's zipfile leaves a name whose letters
# IBM 437 shares as it was, which is no garbling at all.
missed = []
for kind in sorted(os.listdir(os.path.join(work, 'tree', 'kinds'))):
    where = os.path.join(work, 'tree', 'kinds', kind).encode()
    survived = 0
    for entry in os.listdir(where):
        original = open(os.path.join(where, entry), 'rb').read()
        if entry == original:
            continue
        if kind == 'unzip' and any(c in original.decode() for c in 'śŇ'):
            continue
        survived += 1
        if os.path.join(where, entry) not in found:
            missed.append('%s: %r (was %s)' % (kind, entry, original.decode()))
    got = exact.get(kind, 0)
    print('%s: repaired_exactly=%.4f (%d of %d that survived the tool), wrong=%d' %
          (kind, got / survived if survived else 1, got, survived, len(wrong.get(kind, []))))
    for w in wrong.get(kind, [])[:3]:
        print('  wrong:', w)
print('lines_left_as_they_came=%d' % lines_left)
for m in missed:
    print('  missed:', m)
PY

# Every dictionary word that may look garbled, as a name beside names each
# mix-up garbled.
if [ -x "$build/bench/names_rates" ]; then
    "$build/bench/names_rates" | grep -v '^  renamed' || true
    "$build/bench/names_rates" | grep '^  renamed' | head -n 20 || true
fi
