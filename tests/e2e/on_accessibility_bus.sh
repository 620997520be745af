#!/usr/bin/env bash
# Plays the game through one of the scripts that listen on the accessibility
# bus (screen_reader.py, languages.py) in a private X server, on a private
# session bus with its own accessibility bus.
#   on_accessibility_bus.sh <script> <kvadrola executable> <output folder>
set -euo pipefail
script="$1"
exe="$2"
out="$3"
rm -rf "$out"
mkdir -p "$out"
source "$(dirname "$0")/helpers.sh"
start_xvfb
trap stop_xvfb EXIT
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
# The accessibility bus and its registry start on the first question for them.
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/$script" "$exe" "$out/game"
