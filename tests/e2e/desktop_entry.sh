#!/usr/bin/env bash
# Checks that a data folder (/usr/share of the package, the user's
# ~/.local/share) holds the game's desktop entry under the id that the game
# gives Wayland as its app id, and the icon that the entry names in the icon
# theme at the sizes desktops look for.
#   desktop_entry.sh <data folder>
set -euo pipefail
data="$1"
id=io.github.kvadrola.Kvadrola
fail() { echo "FAIL: $*" >&2; exit 1; }
entry="$data/applications/$id.desktop"
[ -f "$entry" ] || fail "no desktop entry $entry"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ "$icon" = "$id" ] || fail "the entry names the icon \"$icon\", not the id $id"
for file in 48x48/apps/$id.png 256x256/apps/$id.png scalable/apps/$id.svg; do
  [ -s "$data/icons/hicolor/$file" ] || fail "no icon $data/icons/hicolor/$file"
done
echo "desktop entry: $entry names the icon $icon, found in $data/icons/hicolor"
