# Sourced by the drivers that compare the square judged with the square on
# the screen (x11_frames.sh, wayland_frames.sh): the settings they play with,
# when a click is made, how the side judged is read, and the verdict.
# Square 150 with a frame of 2: a side of 146 to 150 wins. Sourced, it takes
# the drivers' last arguments: [games] [interval] [aimed].
games=${4:-16}
interval=${5:-10}
aimed=${6:-}
write_settings() {  # settings file, interval
  printf '%s' $'[Программа: Квадрола]\r\n\r\n[Настройки пользователя программы]\r\ndlina=150\r\ndelta=2\r\ninterval='"$2"$'\r\n' |
    iconv -f utf-8 -t cp1251 >"$1"
}
# Milliseconds after the click that started the shrinking: anywhere from
# 0.3 s (the first square is on the screen by then, on a loaded machine too)
# to 1 s, or (aimed) where the screen should show 148, the middle of the band,
# the screen showing a side some milliseconds after the game reaches it.
click_delay() {  # interval, aimed or empty, the screen's lag in ms
  if [ -n "$2" ]; then
    echo $(((500 - 148) / 2 * $1 + $1 / 2 + $3))
  else
    echo $((300 + RANDOM % 700))
  fi
}
# The side of the red square in the decided picture. The blue frame (of the
# square's size, filled white) covers a red square of its own size.
judged_side() {  # picture
  local side
  side=$("$(dirname "${BASH_SOURCE[0]}")/red_square.py" "$1")
  [ "$side" -ne 0 ] && echo "$side" || echo 150
}
# Every click read, and each judged by a side that was on the screen ("a/b": a
# frame was shown in the press's own millisecond, so either was).
check_clicks() {  # clicks file, games
  local clicks mismatched
  clicks=$(wc -l <"$1")
  [ "$clicks" -eq "$2" ] || fail "$clicks of $2 clicks were read"
  mismatched=$(awk '{ n = split($2, seen, "/"); ok = 0; for (i = 1; i <= n; i++) if (seen[i] == $4) ok = 1 } !ok' \
    "$1" | wc -l)
  [ "$mismatched" -eq 0 ] || fail "$mismatched of $2 clicks were judged by another square than the one on the screen"
}
