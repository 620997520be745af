#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and runs each for a bounded
# time (FUZZ_SECONDS, default 60) on its saved corpus. A crash input is kept in
# fuzz/corpus/<target>/ so the test suite replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/phases.sh
source scripts/build-folder.sh
require_own_folder build-fuzz
seconds="${FUZZ_SECONDS:-60}"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKV_TESTS=OFF -DKV_BENCH=OFF -DKV_FUZZ=ON -DCMAKE_CXX_FLAGS="$flags" >/dev/null
targets=(FuzzSplitLines FuzzParseNumber FuzzSettings FuzzEntrySearch FuzzAppendLine)
quietly cmake --build build-fuzz --target "${targets[@]}"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# The exact-name search writes and flushes files for every input: in memory
# that runs about ten times faster than on a disk.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
# stat_of LOG NAME: one of libFuzzer's final figures.
stat_of() { sed -n "s/^stat::$2: *//p" "$1"; }
for target in "${targets[@]}"; do
  work="build-fuzz/corpus/$target"
  mkdir -p "$work"
  status=0
  # Absolute paths: a target may change the current directory before it fails.
  build-fuzz/fuzz/"$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$PWD/fuzz/corpus/$target/" "$PWD/$work" "$PWD/fuzz/corpus/$target" >"$work.log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "$target failed (status $status); the input is kept in fuzz/corpus/$target/:"
    tail -n 40 "$work.log"
    exit "$status"
  fi
  echo "$target: $(stat_of "$work.log" number_of_executed_units) inputs in $seconds s" \
    "($(stat_of "$work.log" average_exec_per_sec)/s), peak $(stat_of "$work.log" peak_rss_mb) MB," \
    "corpus of $(ls "$work" | wc -l)"
done
