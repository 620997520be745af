#!/usr/bin/env bash
# The game as a native Wayland client on a high-density output (sway's
# headless output at scale 2): the splash shows its 2x picture one to one, and
# the game window holds twice its size in pixels.
#   wayland_density.sh <kvadrola executable> <output folder> <the splash's 2x PNG>
set -euo pipefail
out="$2"
source "$(dirname "$0")/helpers.sh"
source "$(dirname "$0")/sway_session.sh"
start_sway "$1" 'output HEADLESS-1 resolution 2560x2048 scale 2'
player QT_QPA_PLATFORM=wayland "$game" 2>"$out/stderr.log" &
game_pid=$!

# The splash's picture, shot in device pixels: its 2x version, not the 1x one enlarged.
wait_window 'Квадрола' 5
sleep 0.5
player grim -g "$(content_of 'Квадрола')" "$out/splash.png"
[ "$(identify -format '%wx%h' "$out/splash.png")" = 800x600 ] ||
  fail "the splash is shot at $(identify -format '%wx%h' "$out/splash.png"), not 800x600"
differing=$(compare -metric AE -fuzz 1% "$out/splash.png" "$3" null: 2>&1 || true)
[ "$differing" -lt 100 ] || fail "the splash differs from its 2x picture in $differing pixels"

# The game window, 800x518 in the layout, is 1600x1036 pixels.
game_window() { [ "$(content_of 'Квадрола' | cut -d' ' -f2)" = 800x518 ]; }
wait_until 10 "no game window of 800x518" game_window
sleep 0.5
player grim -g "$(content_of 'Квадрола')" "$out/game.png"
[ "$(identify -format '%wx%h' "$out/game.png")" = 1600x1036 ] ||
  fail "the game window is shot at $(identify -format '%wx%h' "$out/game.png"), not 1600x1036"
echo "wayland at factor 2: 1 passed, 0 failed"
