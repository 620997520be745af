#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs the whole test suite there; "build" or "suite" as the
# argument does only that step.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/phases.sh
source scripts/build-folder.sh
step="${1:-both}"
if [ "$step" != suite ]; then
  require_own_folder build-asan
  flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKV_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
  cmake --build build-asan
fi
if [ "$step" != build ]; then
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  # The Wayland games run as another user with a clean environment (no
  # sanitizer options reach them) and the screen-reader game through Qt's
  # accessibility bridge: all are played with the plain build only.
  run_ctest --test-dir build-asan -j2 -E '^EndToEnd\.(Wayland|WaylandShownSquare|ScreenReader)$'
fi
