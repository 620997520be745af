#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and runs each for a bounded
# time (FUZZ_SECONDS, default 60) on its saved corpus. A crash input is kept in
# fuzz/corpus/<target>/ so the test suite replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKV_TESTS=OFF -DKV_BENCH=OFF -DKV_FUZZ=ON -DCMAKE_CXX_FLAGS="$flags" >/dev/null
targets=(FuzzSplitLines FuzzParseNumber FuzzSettings FuzzAppendLine)
cmake --build build-fuzz --target "${targets[@]}"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for target in "${targets[@]}"; do
  work="build-fuzz/corpus/$target"
  mkdir -p "$work"
  echo "== $target: ${seconds} s"
  status=0
  build-fuzz/fuzz/"$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="fuzz/corpus/$target/crash-" "$work" "fuzz/corpus/$target" >"$work.log" 2>&1 || status=$?
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)|ERROR|SUMMARY' "$work.log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$work.log"
    exit "$status"
  fi
  echo "corpus: $(ls "$work" | wc -l) inputs"
done
