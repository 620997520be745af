#!/usr/bin/env bash
# Builds everything and runs every test headless: the suite (with the
# end-to-end game in a virtual X server), each fuzz target for a bounded time,
# and the same suite again under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
ctest --test-dir build --output-on-failure -j2
scripts/fuzz.sh
scripts/sanitize.sh
