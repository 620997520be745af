#!/usr/bin/env bash
# Checks the install for the current user (install-user.sh) in a data folder
# of its own: the desktop entry and the icon it names are found where desktops
# look, and uninstall-user.sh --purge takes all of it away again.
set -euo pipefail
cd "$(dirname "$0")/.."
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export XDG_DATA_HOME="$data"
scripts/install-user.sh >/dev/null
tests/e2e/desktop_entry.sh "$data"
scripts/uninstall-user.sh --purge
left=$(find "$data" -name 'io.github.kvadrola.Kvadrola*' -o -name kvadrola)
[ -z "$left" ] || { echo "user install: left after uninstalling: $left" >&2; exit 1; }
echo "user install: installed, found through its desktop entry, removed"
