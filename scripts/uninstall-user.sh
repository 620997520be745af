#!/usr/bin/env bash
# Removes what install-user.sh added. The player's settings and journal
# (Программа.ini, История.txt) stay unless --purge is given.
set -euo pipefail
data="${XDG_DATA_HOME:-$HOME/.local/share}"
dir="$data/kvadrola"

rm -f "$data/applications/io.github.kvadrola.Kvadrola.desktop" "$data"/icons/hicolor/*/apps/io.github.kvadrola.Kvadrola.*
# What installs before the desktop entry had its own id left behind.
rm -f "$data/applications/kvadrola.desktop" "$data"/icons/hicolor/*/apps/kvadrola.png
rm -f "$dir/kvadrola" "$dir/README.md" "$dir/LICENSE" "$dir/kvadrola.png" "$dir/kvadrola.svg" "$dir/io.github.kvadrola.Kvadrola.desktop"
if [ "${1:-}" = "--purge" ]; then
  rm -f "$dir/Программа.ini" "$dir/История.txt"
fi
rmdir "$dir" 2>/dev/null || echo "Kept your settings and journal in $dir (use --purge to remove them)."
command -v update-desktop-database >/dev/null && update-desktop-database -q "$data/applications" || true
