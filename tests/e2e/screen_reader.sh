#!/usr/bin/env bash
# Plays the game as a screen reader hears it (screen_reader.py) in a private
# X server, on a private session bus with its own accessibility bus.
#   screen_reader.sh <kvadrola executable> <output folder>
set -euo pipefail
exe="$1"
out="$2"
rm -rf "$out"
mkdir -p "$out"
exec 5< <(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
read -r -t 10 display <&5 || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
# The accessibility bus and its registry start on the first question for them.
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$exe" "$out/game"
