#!/usr/bin/env bash
# Plays the Windows game under Wine in a virtual X server with real input, as
# the Linux one is played (tests/e2e/play_game.sh): a copy of the portable
# folder that scripts/build-windows.sh made, its files checked byte for byte.
# Screenshots are left in build-windows/e2e/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine-env.sh
kv_wine_graphics x11
tests/e2e/play_game.sh "$(kv_portable_folder)/kvadrola.exe" build-windows/e2e
