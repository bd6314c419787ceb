#!/usr/bin/env bash
# Start the game headless on test.ini files of about 50 MB in the shapes that
# used to stall or exhaust the set-up, and print the wall time and the peak
# memory of each run up to the pass set-up, and of --check on the same file.
# The resources folder holds test.ini alone, so the figures are the cost of
# the file (the default pack's pictures alone take about 4 s and 370 MB); the
# first row is the same run on a test.ini of a few lines, for comparison.
# Usage: bench/big_testini.sh [BUILD_DIR] [MEGABYTES]
set -euo pipefail
build=${1:-build}
mb=${2:-50}
exe=$(realpath "$build/tesmar")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each shape writes $work/res/test.ini of about $mb megabytes.
shape() {
    python3 - "$1" "$mb" "$work/res/test.ini" <<'PY'
import sys
shape, mb, path = sys.argv[1], int(sys.argv[2]), sys.argv[3]
size = mb * 1000 * 1000
head = "[c3]\ncreatestar=10\nnormal=1_100\ndestroy=1_100\n[pass1]\ng1=3_0_1_10\n"
with open(path, "w") as f:
    f.write(head)
    n = 0
    if shape == "getanimal-repeats":      # one value of repeated pieces
        f.write("[setting]\ngetanimal=")
        f.write("_1_12" * ((size - len(head)) // 5))
        f.write("\n")
    elif shape == "getanimal-distinct":   # one value of distinct codes of no kind
        f.write("[setting]\ngetanimal=")
        i = 0
        while n < size:
            piece = "_%d" % (1000000 + i); f.write(piece); n += len(piece); i += 1
        f.write("\n")
    elif shape == "keys-100k":            # 100,000 keys of 500 bytes in one section
        f.write("[c4]\n")
        pad = "9" * ((size // 100000) - 12)
        for i in range(100000):
            f.write("k%d=%s\n" % (i, pad))
    elif shape == "keys-tiny":            # as many short keys as fit
        f.write("[c4]\n")
        i = 0
        while n < size:
            line = "k%d=1\n" % i; f.write(line); n += len(line); i += 1
    elif shape == "sections-100k":        # 100,000 kind sections of 500 bytes
        pad = "9" * ((size // 100000) - 30)
        for i in range(100000):
            f.write("[c%d]\nspeed=1\nabout=%s\n" % (10 + i, pad))
    elif shape == "sections-tiny":        # as many empty sections as fit
        i = 0
        while n < size:
            line = "[s%d]\n" % i; f.write(line); n += len(line); i += 1
    elif shape == "spawns-900k":          # one pass of 900,000 spawn keys
        f.write("[pass2]\n")
        for i in range(900000):
            f.write("g%d=3_%d_1_10\n" % (i, i))
        pad = size - f.tell()
        if pad > 0:
            f.write("; " + "x" * pad + "\n")
PY
}

measure() {  # label, command...
    local label=$1; shift
    /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$@" > /dev/null 2> "$work/err" || true
    read -r secs user sys kb < <(tail -n 1 "$work/time")
    printf '%-20s %-8s %6.2f s %6.2f s %6d MB  %s\n' "$SHAPE" "$label" "$secs" "$(awk "BEGIN { print $user + $sys }")" \
        $((kb / 1024)) \
        "$(grep -v '^tesmar: no ' "$work/err" | head -c 110 | tr '\n' ' ')"
}

# Wall time depends on how busy the machine is; CPU time (user + system) less so.
printf '%-20s %-8s %8s %8s %9s  %s\n' shape run wall cpu peak "first message"
for SHAPE in small getanimal-repeats getanimal-distinct keys-100k keys-tiny sections-100k sections-tiny spawns-900k; do
    rm -rf "$work/res" "$work/docs"
    mkdir -p "$work/res" "$work/docs/Tesmar3DSet"
    shape "$SHAPE"
    # A player's own test.ini, as after the first run.
    cp "$work/res/test.ini" "$work/docs/Tesmar3DSet/test.ini"
    # 15 s of game time: the opening ends and the pass is set up.
    printf 'wait 15000\n' > "$work/script"
    measure set-up "$exe" --headless --resources "$work/res" --documents "$work/docs" --script "$work/script"
    measure --check "$exe" --check --resources "$work/res"
done
