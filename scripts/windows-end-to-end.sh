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
# Windows's fonts and none of the host's: Tahoma, which every Windows has,
# where Windows keeps its fonts (Wine's own copy, from fonts-wine; its bold
# face draws some Cyrillic letters as Latin ones, so bold is made from the
# regular face, as Windows makes Microsoft Sans Serif's); the host's fonts
# hidden from fontconfig, and those that an earlier run of the prefix
# registered forgotten.
rm -f "$WINEPREFIX/drive_c/windows/Fonts/tahomabd.ttf"
cp /usr/share/wine/fonts/tahoma.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
no_fonts=$(mktemp)
trap 'rm -f "$no_fonts"' EXIT
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$no_fonts"
export FONTCONFIG_FILE=$no_fonts
fonts='HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts'
wine reg query "$fonts" | tr -d '\r' | sed -n 's/^    \(.*\)    REG_SZ    Z:.*/\1/p' | while read -r font; do
  wine reg delete "$fonts" /v "$font" /f >/dev/null
done
wine reg delete 'HKCU\Software\Wine\Fonts\External Fonts' /f >/dev/null 2>&1 || true
wineserver -w
tests/e2e/windows_install.sh "$(kv_portable_folder)" "$(kv_windows_package .zip)" \
  "$(kv_windows_package -setup.exe)" "$(kv_windows_version)" build-windows/e2e
