#!/usr/bin/env bash
# Takes the pictures of the Windows installer's pages that the README shows
# (docs/installer-folder.png, docs/installer-finish.png): the installer that
# scripts/build-windows.sh made, run in Russian under Wine in a virtual X
# server, in the Wine prefix of the build.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine-env.sh
source tests/e2e/helpers.sh
kv_wine_graphics x11
start_xvfb 800x600
trap 'wineserver -k 2>/dev/null || true; stop_xvfb' EXIT
installer_window() { xdotool search --onlyvisible --name '^Установка ' 2>/dev/null | head -n 1; }
shown() { [ -n "$(installer_window)" ]; }
picture() {  # name: the installer's window once its page has settled
  sleep 2
  import -display "$DISPLAY" -window "$(installer_window)" "docs/$1.png"
  convert "docs/$1.png" -strip "docs/$1.png"
}
LANG=ru_RU.UTF-8 wine "$(kv_windows_package -setup.exe)" &
wait_until 30 "no installer window" shown
picture installer-folder
xdotool key --window "$(installer_window)" Return  # Установить
sleep 10
picture installer-finish
