#!/usr/bin/env bash
# Runs the Windows suites of build-windows/ (sys, util, model, storage; built by
# scripts/build-windows.sh) under Wine with no display, one CTest test each:
# a line per suite, and of a failing suite only its failing tests and its
# closing lines. Fails when any suite fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine-env.sh
kv_wine_graphics null
ctest --test-dir build-windows -R '^test_' --output-on-failure --no-tests=error |
  grep -v -E '^ *Start +[0-9]+: |^Test project |^Internal ctest changing into directory: '
