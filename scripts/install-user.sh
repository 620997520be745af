#!/usr/bin/env bash
# Installs the game for the current user into its own data folder (the game
# keeps its settings and history beside the executable, so that folder must be
# writable) and adds it to the applications menu.
set -euo pipefail
cd "$(dirname "$0")/.."
data="${XDG_DATA_HOME:-$HOME/.local/share}"
dir="$data/kvadrola"

scripts/build.sh kvadrola
cmake --install build --prefix "$dir" >/dev/null

for icon in resources/icons/kvadrola-*.png; do
  size=${icon##*-}; size=${size%.png}
  install -D -m 644 "$icon" "$data/icons/hicolor/${size}x${size}/apps/kvadrola.png"
done
mkdir -p "$data/applications"
sed "s|@DIR@|$dir|g" resources/kvadrola.desktop.in > "$data/applications/kvadrola.desktop"
command -v update-desktop-database >/dev/null && update-desktop-database -q "$data/applications" || true
echo "Installed into $dir; the game is in the applications menu as «Квадрола»."
