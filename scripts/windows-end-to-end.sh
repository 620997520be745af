#!/usr/bin/env bash
# The Windows game as a player gets it, under Wine (tests/e2e/windows_install.sh):
# what kvadrola.exe and the installer say of themselves, the zip's folder, then
# the installer's install, the installed game played in a virtual X server
# with real input as the Linux one is played (tests/e2e/play_game.sh, its files
# checked byte for byte), an upgrade and the uninstall. Screenshots are left in
# build-windows/e2e/game/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine-env.sh
kv_wine_graphics x11
# The host's fonts hidden: Wine has only its own (Tahoma and the few others
# of fonts-wine), as a Windows has only its own and none of Linux's.
no_fonts=$(mktemp)
trap 'rm -f "$no_fonts"' EXIT
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$no_fonts"
export FONTCONFIG_FILE=$no_fonts
tests/e2e/windows_install.sh "$(kv_portable_folder)" "$(kv_windows_package .zip)" \
  "$(kv_windows_package -setup.exe)" "$(kv_windows_version)" build-windows/e2e
