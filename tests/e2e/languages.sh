#!/usr/bin/env bash
# Plays the game in Russian and in English (languages.py) in a private X
# server, on a private session bus with its own accessibility bus.
#   languages.sh <kvadrola executable> <output folder>
set -euo pipefail
exe="$1"
out="$2"
rm -rf "$out"
mkdir -p "$out"
source "$(dirname "$0")/helpers.sh"
start_xvfb
trap stop_xvfb EXIT
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/languages.py" "$exe" "$out"
