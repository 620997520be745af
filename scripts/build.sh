#!/usr/bin/env bash
# Installs what is missing, then configures and builds the given targets (all
# when none are given) in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-folder.sh
require_own_folder build
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKV_WARNINGS_AS_ERRORS="${KV_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
if [ $# -eq 0 ]; then
  cmake --build build
else
  cmake --build build --target "$@"
fi
