#!/usr/bin/env bash
# The square judged is the square seen, as a Wayland client in headless sway
# (60 Hz), at the fastest interval: games decided by clicks at random moments
# of the shrinking, each compared with what the compositor showed at the
# press's own time stamp (read from the game's protocol log by
# frames_seen.py: the damage of each commit and the compositor's frame
# times), the side judged read from the screen after the decision (grim).
# Also what pacing by the compositor promises: no frame committed that is
# never shown. Sway refuses to run as root: run as root, the game is played
# as an unprivileged user (KV_WAYLAND_USER, "nobody" by default).
#   wayland_frames.sh <kvadrola executable> <output folder> <virtual_pointer executable> [games] [interval] [aimed]
# Prints one line per click: "shown <side> judged <side> after <ms>" (since
# the click that started the shrinking). "aimed" clicks when the square
# should be in the middle of the band (148) instead of at random moments.
set -euo pipefail
out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/helpers.sh"
source "$here/frames_games.sh"
source "$here/sway_session.sh"
start_sway "$1" 'output HEADLESS-1 resolution 1280x1024'
pointer="$out/virtual_pointer"
install -m 755 "$3" "$pointer"
write_settings "$out/game/Программа.ini" "$interval"
[ "$(id -u)" -ne 0 ] || chown "${KV_WAYLAND_USER:-nobody}" "$out/game/Программа.ini"
journal="$out/game/История.txt"

player QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$game" 2>"$out/wayland.log" &
game_pid=$!
wait_window 'Ввод имени' 15
sleep 0.5
player wtype -s 300 -d 50 'frames'
player wtype -s 300 -k Return
wait_until 5 "no player line" has_lines "$journal" 1
at=$(content_of 'Квадрола')
x=${at%%,*}
y=${at#*,}
y=${y%% *}
geometry="$x,$y 500x500"
click() { player "$pointer" 1280x1024 $((x + 250)) $((y + 250)) "$@"; }
game_window=$(windows_titled 'Квадрола' | head -n 1)
for game_number in $(seq 1 "$games"); do
  player swaymsg "[con_id=$game_window] focus" >/dev/null
  player wtype -s 300 -k F2
  sleep 0.3
  started=$(click)
  pressed=$(click $((started + $(click_delay "$interval" "$aimed" 30))))
  echo "$((pressed - started))" >>"$out/after.txt"
  wait_until 5 "game $game_number was not decided" has_lines "$journal" $((game_number + 1))
  sleep 0.2
  player grim -t ppm -g "$geometry" "$out/decided-$game_number.ppm"
  judged_side "$out/decided-$game_number.ppm" >>"$out/judged.txt"
done
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
"$here/frames_seen.py" "$out/wayland.log" >"$out/seen.txt"
grep '^press' "$out/seen.txt" | awk '{ print $4 }' >"$out/shown.txt"
paste -d' ' "$out/shown.txt" "$out/judged.txt" "$out/after.txt" |
  awk '{ print "shown", $1, "judged", $2, "after", $3 }' | tee "$out/clicks.txt"
check_clicks "$out/clicks.txt" "$games"
