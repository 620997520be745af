#!/usr/bin/env bash
# The square judged is the square seen, on an X server (Xvfb) at the fastest
# interval: games decided by clicks at random moments of the shrinking, the
# side on the screen at each press read by a picture the X server takes right
# after it (x_press), the side judged read from the screen after the
# decision.
#   x11_frames.sh <kvadrola executable> <output folder> <x_press executable> [games] [interval] [aimed]
# Prints one line per click: "shown <side> judged <side> after <ms>" (since
# the click that started the shrinking). "aimed" clicks when the square
# should be in the middle of the band (148) instead of at random moments.
set -euo pipefail
out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/helpers.sh"
source "$here/frames_games.sh"
rm -rf "$out"
mkdir -p "$out/game"
cp "$1" "$out/game/kvadrola"
x_press="$3"
write_settings "$out/game/Программа.ini" "$interval"
journal="$out/game/История.txt"
start_xvfb
game_pid=""
trap 'kill $game_pid 2>/dev/null || true; stop_xvfb' EXIT
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
"$out/game/kvadrola" 2>"$out/stderr.txt" &
game_pid=$!
window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
prompt_shown() { [ -n "$(window '^Ввод имени$')" ]; }
wait_until 15 "no name prompt" prompt_shown
xdotool windowfocus --sync "$(window '^Ввод имени$')"
sleep 0.5
xdotool type --delay 50 frames
xdotool key Return
wait_until 5 "no player line" has_lines "$journal" 1
# The field is the window's left 500 pixels, below the menu bar.
game_window=$(window '^Квадрола$')
eval "$(xdotool getwindowgeometry --shell "$game_window")"
area="$X,$Y,500,$HEIGHT"
for game_number in $(seq 1 "$games"); do
  xdotool windowfocus --sync "$game_window" key F2
  sleep 0.3
  started=$("$x_press" $((X + 250)) $((Y + 250)) - "$area")
  at=$((started + $(click_delay "$interval" "$aimed" 0)))
  pressed=$("$x_press" $((X + 250)) $((Y + 250)) "$out/pressed-$game_number.ppm" "$area" "$at")
  wait_until 5 "game $game_number was not decided" has_lines "$journal" $((game_number + 1))
  sleep 0.2
  import -window root -depth 8 -crop "500x$HEIGHT+$X+$Y" "$out/decided-$game_number.ppm"
  echo "shown $("$here/red_square.py" "$out/pressed-$game_number.ppm")" \
    "judged $(judged_side "$out/decided-$game_number.ppm") after $((pressed - started))" |
    tee -a "$out/clicks.txt"
done
check_clicks "$out/clicks.txt" "$games"
