#!/usr/bin/env bash
# Installs the game for the current user into its own data folder, where the
# game can write its settings and journal beside the executable, and adds it
# to the applications menu.
set -euo pipefail
cd "$(dirname "$0")/.."
data="${XDG_DATA_HOME:-$HOME/.local/share}"
dir="$data/kvadrola"

id=io.github.kvadrola.Kvadrola

scripts/build.sh kvadrola
cmake --install build --prefix "$dir" >/dev/null
for icon in resources/icons/kvadrola-*.png; do
  size=${icon##*-}; size=${size%.png}
  install -D -m 644 "$icon" "$data/icons/hicolor/${size}x${size}/apps/$id.png"
done
install -D -m 644 resources/kvadrola.svg "$data/icons/hicolor/scalable/apps/$id.svg"
mkdir -p "$data/applications"
sed -e "s|@EXEC@|\"$dir/kvadrola\"|" -e "s|@PATH_LINE@|Path=$dir\n|" -e "s|@ICON@|$id|" \
  "resources/$id.desktop.in" >"$data/applications/$id.desktop"
command -v update-desktop-database >/dev/null && update-desktop-database -q "$data/applications" || true
echo "Installed into $dir; the game is in the applications menu as «Квадрола»."
