#!/usr/bin/env bash
# The crash test: starts the game many times, kills it with SIGKILL at a
# random moment of its closing save, and checks each time that the next start
# finds the whole old save or the whole new one (grect.dat, gaction.dat and
# test.ini together, byte for byte) and no temporary file of ours.
#
# Usage: tests/crash/crash_test.sh [BUILD_DIR] [RUNS]
#
# How: a played game is saved once (save A). Every run starts from A, plays a
# few seconds and prints its state; the closing save (save B) follows at once.
# The script sees the state line, waits a random time within the measured
# length of the closing, and kills the game. Then it starts the game again
# with an empty script (it finishes or drops the interrupted save and closes
# before anything is set up, so it saves nothing) and compares the folder.
set -euo pipefail
build=${1:-build}
runs=${2:-200}
exe=$(realpath "$build/tesmar")
pack=$(realpath "$build/resources")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/docs/Tesmar3DSet"
files=(test.ini grect.dat gaction.dat)

run_game() {  # script-file; output on stdout
    "$exe" --headless --resources "$pack" --documents "$work/docs" --script "$1"
}

# Started in the background, the game itself (not a subshell around it) must
# be the process killed.
start_game() {  # script-file; output on stdout
    exec "$exe" --headless --resources "$pack" --documents "$work/docs" --script "$1"
}

# Time and waits without starting processes, whose start-up would blur the
# moment of the kill: bash's clock, and a read that can only time out.
now_us() { echo $(( ${EPOCHREALTIME/./} )); }
mkfifo "$work/never"
exec 4<> "$work/never"
pause_us() { read -r -t "$(printf '%d.%06d' $(($1 / 1000000)) $(($1 % 1000000)))" -u 4 _ || true; }

# Save A: a card bought, the pass started, a unit placed, twenty seconds of play.
cat > "$work/play" <<'SCRIPT'
wait 11000
press 1.5 4.1
wait 1000
press 3.0 0.25
wait 500
press 1.1 5.7
move 0.5 2.5
press 0.5 2.5
wait 20000
SCRIPT
run_game "$work/play" > /dev/null
mkdir -p "$work/A"
for f in "${files[@]}"; do cp "$data/$f" "$work/A/$f"; done

# Each run: resume from A, place one more unit (so the money, and with it
# test.ini, differs), play on, print the state, close (and save B).
printf 'wait 11000\npress 1.1 5.7\nmove 0.5 3.5\npress 0.5 3.5\nwait 4000\nstate\nclose\n' > "$work/resume"
printf '' > "$work/empty"

restore_a() {
    rm -rf "$data"
    mkdir -p "$data"
    for f in "${files[@]}"; do cp "$work/A/$f" "$data/$f"; done
}

# Save B, and when the closing save ends after the state line: the data
# folder's own time is that of its last change, the save's final rename or
# removal of its commit record.
mkfifo "$work/out"
longest=0
for i in 1 2 3; do
    restore_a
    start_game "$work/resume" > "$work/out" &
    pid=$!
    exec 3< "$work/out"
    read -r _ <&3
    start=$(now_us)
    cat <&3 > /dev/null
    exec 3<&-
    wait $pid
    ended=$(stat -c %.6Y "$data" | tr -d .)
    took=$(( ended - start ))
    [ $took -gt $longest ] && longest=$took
done
mkdir -p "$work/B"
for f in "${files[@]}"; do cp "$data/$f" "$work/B/$f"; done
for f in "${files[@]}"; do
    if cmp -s "$work/A/$f" "$work/B/$f"; then
        echo "crash test: $f is the same in both saves, so a mix could not be seen" >&2
        exit 1
    fi
done
# Kills spread over the save and a little after it. The folder's time is as
# coarse as the kernel's clock tick, so a short save is given 4 ms at least.
window=$(( longest + longest / 4 ))
[ $window -lt 4000 ] && window=4000

whole() {  # A or B when the folder holds that whole save and nothing else
    local s
    for s in A B; do
        local same=1 f
        for f in "${files[@]}"; do cmp -s "$work/$s/$f" "$data/$f" || same=0; done
        if [ $same = 1 ]; then echo $s; return; fi
    done
    echo mix
}

old=0 new=0 cut=0 failed=0
for ((run = 1; run <= runs; run++)); do
    restore_a
    start_game "$work/resume" > "$work/out" &
    pid=$!
    exec 3< "$work/out"
    read -r _ <&3
    delay=$(( (RANDOM * 32768 + RANDOM) % window ))
    pause_us $delay
    {
        kill -KILL $pid || true
        cat <&3 > /dev/null || true
        exec 3<&-
        wait $pid || true
    } 2> /dev/null
    # Files of ours beside the three: the kill cut a save short.
    if [ "$(ls -A "$data" | wc -l)" -gt 3 ]; then cut=$((cut + 1)); fi

    run_game "$work/empty" > /dev/null
    leftovers=$(ls -A "$data" | grep -v -x -e test.ini -e grect.dat -e gaction.dat || true)
    outcome=$(whole)
    case $outcome in
        A) old=$((old + 1)) ;;
        B) new=$((new + 1)) ;;
        *) failed=$((failed + 1)); echo "run $run (kill after ${delay} us): a mix of the two saves" >&2 ;;
    esac
    if [ -n "$leftovers" ]; then
        failed=$((failed + 1))
        echo "run $run: left behind after the start: $leftovers" >&2
    fi
done
echo "crash test: $runs kills within ${window} us of the closing save;" \
     "$cut cut a save short; the next start found the old save $old times, the new one $new times," \
     "a mix or leftovers $failed times"
[ $failed -eq 0 ]
