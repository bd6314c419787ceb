#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for SECONDS each, starting from the
# seed corpus kept here; new inputs go to BUILD/corpus, crashes to
# BUILD/crashes. (AddressSanitizer keeps 16 MB of freed memory rather than
# 256 MB, so the memory limit measures the input, not the sanitizer.) Prints one line per target (executions, speed) and exits
# non-zero if any target found a crash, a sanitizer report, an input slower
# than 1 s or one needing more than 256 MB.
# Usage: tests/fuzz/run_fuzz.sh BUILD SECONDS [TARGET...]
# With FUZZ_RUNS=N in the environment each target stops after N executions
# instead (SECONDS still bounds it; 0 means no bound of time). FUZZ_ARGS adds
# flags of libFuzzer's own (for instance -max_len=1024 for a long run).
set -uo pipefail
build=${1:?fuzz build folder}
seconds=${2:?seconds per target}
shift 2
here=$(cd "$(dirname "$0")" && pwd)
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for t in "$here"/fuzz_*.cpp; do targets+=("$(basename "$t" .cpp)"); done
fi
failed=0
for name in "${targets[@]}"; do
    seeds="$here/corpus/${name#fuzz_}"
    work="$build/corpus/${name#fuzz_}"
    crashes="$build/crashes/${name#fuzz_}"
    mkdir -p "$work" "$crashes"
    log="$build/fuzz-${name#fuzz_}.log"
    limits=(-max_total_time="$seconds")
    if [ -n "${FUZZ_RUNS:-}" ]; then
        limits=(-runs="$FUZZ_RUNS")
        [ "$seconds" -gt 0 ] && limits+=(-max_total_time="$seconds")
    fi
    started=${EPOCHREALTIME/./}
    ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16} "$build/$name" "$work" "$seeds" "${limits[@]}" ${FUZZ_ARGS:-} -timeout=1 -rss_limit_mb=256 \
        -print_final_stats=1 -artifact_prefix="$crashes/" > "$log" 2>&1
    status=$?
    took=$(( (${EPOCHREALTIME/./} - started) / 1000000 ))
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -n 1)
    speed=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -n 1)
    if [ $status -eq 0 ]; then
        echo "$name: ${runs:-?} executions in ${took} s (${speed:-?}/s), no crash"
    else
        failed=1
        echo "$name: FAILED (status $status) after ${runs:-?} executions; see $log and $crashes"
        grep -E 'ERROR|check failed|SUMMARY|runtime error' "$log" | head -n 5
    fi
done
exit $failed
