#!/usr/bin/env bash
# Installs the game for the current user into its own data folder, where the
# game can write its settings and history beside the executable, and adds it
# to the applications menu.
set -euo pipefail
cd "$(dirname "$0")/.."
data="${XDG_DATA_HOME:-$HOME/.local/share}"
dir="$data/kvadrola"
entry=io.github.kvadrola.Kvadrola.desktop

scripts/build.sh kvadrola
cmake --install build --prefix "$dir" >/dev/null
install -D -m 644 "$dir/$entry" "$data/applications/$entry"
command -v update-desktop-database >/dev/null && update-desktop-database -q "$data/applications" || true
echo "Installed into $dir; the game is in the applications menu as «Квадрола»."
