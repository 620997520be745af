#!/usr/bin/env bash
# Plays the game as a screen reader hears it (screen_reader.py) in a private
# X server, on a private session bus with its own accessibility bus.
#   screen_reader.sh <kvadrola executable> <output folder>
set -euo pipefail
exe="$1"
out="$2"
rm -rf "$out"
mkdir -p "$out"
source "$(dirname "$0")/helpers.sh"
start_xvfb
trap stop_xvfb EXIT
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
# The accessibility bus and its registry start on the first question for them.
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$exe" "$out/game"
