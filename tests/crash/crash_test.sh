#!/usr/bin/env bash
# The crash test: starts the game many times, kills it with SIGKILL at a
# random moment of its closing save, and checks each time that the next start
# finds the whole old save or the whole new one (grect.dat, gaction.dat and
# test.ini together, byte for byte) and no temporary file of ours.
#
# Usage: tests/crash/crash_test.sh [BUILD_DIR] [RUNS]
#
# How: a played game is saved once (save A). Every run starts from A, plays a
# few seconds and closes, saving save B. The killed game runs with
# BUILD/libtesmar_slow_io.so preloaded (tests/crash/slow_io.c, built with the
# tests), because a save takes well under a millisecond on an idle machine,
# less than a script's own jitter: it pauses a random moment around each call
# that changes a file of the data folder, notes each call in a side log, and
# says on a pipe when the first such call is about to be made. The script
# waits for that word, waits a random time within the measured length of the
# save and a quarter more, and kills the game. Then it starts the game again
# with an empty script (it finishes or drops the interrupted save and closes
# before anything is set up, so it saves nothing) and compares the folder.
#
# Last, two copies are started together on one folder, which must hold one
# whole save after each pair.
#
# The last note before a kill tells where the kill landed: before the save
# changed anything, while the new files were staged, while the commit record
# was written, while the staged files were renamed (the record in place), or
# after the save. A kill before the record is in place must leave the old
# save; one after, the new save. The test fails if fewer than half of the
# kills landed inside the save.
set -euo pipefail
build=${1:-build}
runs=${2:-200}
exe=$(realpath "$build/tesmar")
pack=$(realpath "$build/resources")
shim=$(realpath "$build/libtesmar_slow_io.so")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/docs/Tesmar3DSet"
files=(test.ini grect.dat gaction.dat)

run_game() {  # script-file; output on stdout
    "$exe" --headless --resources "$pack" --documents "$work/docs" --script "$1"
}

# Started in the background, the game itself (not a subshell around it) must
# be the process killed. Its changes to the data folder are slowed, noted in
# $work/steps, and the first is announced on $work/first.
start_game() {  # script-file
    LD_PRELOAD="$shim" TESMAR_SLOW_IO_DIR="$data" TESMAR_SLOW_IO_LOG="$work/steps" \
        TESMAR_SLOW_IO_SIGNAL="$work/first" \
        exec "$exe" --headless --resources "$pack" --documents "$work/docs" --script "$1" > /dev/null
}

# Waits without starting processes, whose start-up would blur the moment of
# the kill: a read that can only time out.
mkfifo "$work/never"
exec 4<> "$work/never"
pause_us() { read -r -t "$(printf '%d.%06d' $(($1 / 1000000)) $(($1 % 1000000)))" -u 4 _ || true; }

# Opened for reading and writing, the pipe is open whether or not the game
# has started, so the game's write never blocks and never fails.
mkfifo "$work/first"
exec 5<> "$work/first"
await_first_change() {
    if ! read -r -t 120 -u 5 _; then
        echo "crash test: the game made no change to its data folder within 120 s" >&2
        exit 1
    fi
}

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
# test.ini, differs), play on, close (and save B).
printf 'wait 11000\npress 1.1 5.7\nmove 0.5 3.5\npress 0.5 3.5\nwait 4000\nclose\n' > "$work/resume"
printf '' > "$work/empty"

restore_a() {
    rm -rf "$data"
    mkdir -p "$data"
    for f in "${files[@]}"; do cp "$work/A/$f" "$data/$f"; done
}

# Save B, and how long the closing save takes: from the first note on a file
# of the folder to the last, the removal of the commit record. Flushes to the
# disk make a few saves much longer than most: the median of five is taken.
took=()
for i in 1 2 3 4 5; do
    restore_a
    : > "$work/steps"
    start_game "$work/resume" &
    pid=$!
    await_first_change
    wait $pid
    if ! tail -n 1 "$work/steps" | grep -q ' A unlink tesmar-save.commit$'; then
        echo "crash test: the closing save was not seen to end" >&2
        exit 1
    fi
    took+=("$(awk '$4 != "." && !first { first = $1 } { last = $1 } END { print last - first }' "$work/steps")")
done
typical=$(printf '%s\n' "${took[@]}" | sort -n | sed -n 3p)
mkdir -p "$work/B"
for f in "${files[@]}"; do cp "$data/$f" "$work/B/$f"; done
for f in "${files[@]}"; do
    if cmp -s "$work/A/$f" "$work/B/$f"; then
        echo "crash test: $f is the same in both saves, so a mix could not be seen" >&2
        exit 1
    fi
done
# Kills spread over the save and a little after it.
window=$(( typical + typical / 4 ))

# Where a kill landed, from the notes of the killed game: the step, and the
# save the next start must find (old, new, or either when the kill fell
# within the rename that puts the commit record in place).
landed() {
    awk '
        BEGIN { step = "before"; expect = "old" }
        $3 == "rename" && $4 ~ />tesmar-save\.commit$/ {
            step = "record"; expect = ($2 == "A") ? "new" : "either"; next
        }
        $3 == "rename" && $4 ~ /\.tesmar-new-[^>]*>/ { step = "renames"; next }
        $3 == "unlink" && $4 == "tesmar-save.commit" {
            step = ($2 == "A" && expect == "new") ? "after" : "renames"; next
        }
        $2 == "A" && $4 ~ /\.tesmar-new-[^>]*$/ { step = "staging"; next }
        $4 ~ /^tesmar-save\.commit\.tmp-/ { step = "record"; next }
        END { print step, expect }
    ' "$work/steps"
}
declare -A at=([before]=0 [staging]=0 [record]=0 [renames]=0 [after]=0)

whole() {  # A or B when the folder holds that whole save and nothing else
    local s
    for s in A B; do
        local same=1 f
        for f in "${files[@]}"; do cmp -s "$work/$s/$f" "$data/$f" || same=0; done
        if [ $same = 1 ]; then echo $s; return; fi
    done
    echo mix
}

old=0 new=0 failed=0
for ((run = 1; run <= runs; run++)); do
    restore_a
    : > "$work/steps"
    start_game "$work/resume" &
    pid=$!
    await_first_change
    delay=$(( (RANDOM * 32768 + RANDOM) % window ))
    pause_us $delay
    {
        kill -KILL $pid || true
        wait $pid || true
    } 2> /dev/null
    read -r step expect < <(landed)
    at[$step]=$(( ${at[$step]} + 1 ))

    run_game "$work/empty" > /dev/null
    leftovers=$(ls -A "$data" | grep -v -x -e test.ini -e grect.dat -e gaction.dat -e tesmar.lock -e pictures.cache -e sounds.cache || true)
    outcome=$(whole)
    last=$(tail -n 1 "$work/steps")
    case $outcome in
        A) old=$((old + 1)) ;;
        B) new=$((new + 1)) ;;
        *) failed=$((failed + 1)); echo "run $run (kill after ${delay} us, at: $last): a mix of the two saves" >&2 ;;
    esac
    if { [ "$expect" = old ] && [ "$outcome" = B ]; } || { [ "$expect" = new ] && [ "$outcome" = A ]; }; then
        failed=$((failed + 1))
        echo "run $run (kill at: $last): the $expect save was due, the next start found save $outcome" >&2
    fi
    if [ -n "$leftovers" ]; then
        failed=$((failed + 1))
        echo "run $run: left behind after the start: $leftovers" >&2
    fi
done
# Two copies at once on the one folder (a second window, two sessions closed
# together at a logout): the folder lock lets one play and save, the other
# refuses with status 2 before it reads or writes anything. Every time the
# folder must hold one whole save, the one the copy that played closed with.
pairs=$(( runs / 10 < 5 ? 5 : runs / 10 ))
refused=0
for ((pair = 1; pair <= pairs; pair++)); do
    restore_a
    "$exe" --headless --resources "$pack" --documents "$work/docs" --script "$work/resume" \
        > /dev/null 2> "$work/first-copy.err" &
    first=$!
    "$exe" --headless --resources "$pack" --documents "$work/docs" --script "$work/resume" \
        > /dev/null 2> "$work/second-copy.err" &
    second=$!
    status1=0 status2=0
    wait $first || status1=$?
    wait $second || status2=$?
    outcome=$(whole)
    leftovers=$(ls -A "$data" | grep -v -x -e test.ini -e grect.dat -e gaction.dat -e tesmar.lock -e pictures.cache -e sounds.cache || true)
    case "$status1 $status2" in
        "0 2"|"2 0")
            refused=$((refused + 1))
            if ! grep -q 'already running' "$work/first-copy.err" "$work/second-copy.err"; then
                failed=$((failed + 1))
                echo "pair $pair: a copy ended with 2 without saying the game is already running" >&2
            fi ;;
        "0 0") ;;  # one after the other: each saved B in turn
        *)
            failed=$((failed + 1))
            echo "pair $pair: the copies ended with $status1 and $status2" >&2 ;;
    esac
    if [ "$outcome" != B ]; then
        failed=$((failed + 1))
        echo "pair $pair: the folder holds $outcome, not the whole save the playing copy closed with" >&2
    fi
    if [ -n "$leftovers" ]; then
        failed=$((failed + 1))
        echo "pair $pair: left behind: $leftovers" >&2
    fi
done
echo "crash test: $pairs pairs of copies started together on one folder; the second was refused $refused times"
if [ $(( refused * 2 )) -lt "$pairs" ]; then
    echo "crash test: fewer than half of the pairs ran at the same time, so the lock was hardly tried" >&2
    failed=$((failed + 1))
fi

inside=$(( ${at[staging]} + ${at[record]} + ${at[renames]} ))
echo "crash test: $runs kills within ${window} us of the start of the closing save (${took[*]} us);" \
     "before it ${at[before]}, staging ${at[staging]}, commit record ${at[record]}," \
     "renames ${at[renames]}, after it ${at[after]} ($inside inside the save);" \
     "the next start found the old save $old times, the new one $new times," \
     "a mix, the wrong save or leftovers $failed times"
if [ $(( inside * 2 )) -lt "$runs" ]; then
    echo "crash test: fewer than half of the kills landed inside the save" >&2
    failed=$((failed + 1))
fi
[ $failed -eq 0 ]
