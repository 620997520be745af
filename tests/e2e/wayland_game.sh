#!/usr/bin/env bash
# Plays the real game as a native Wayland client in sway's headless mode, with
# keys typed through the virtual-keyboard protocol (wtype) and clicks through
# a virtual pointer of our own: the splash and its title, the name prompt owned
# by the game window, a name in Cyrillic, a game lost with Space and Enter, one
# lost by clicks with the pointer hidden while the square shrinks, the settings
# dialog and the help window owned by the game window, the help window getting
# the keys back after a click on the game window, the author window opened by
# its key sequence with its photographs changed by clicks, the closing fade
# seen as falling brightness (grim), the end of the process with status 0,
# both files byte for byte, and nothing on standard error. Sway refuses to run
# as root: run as root, the script plays as an unprivileged user
# (KV_WAYLAND_USER, "nobody" by default).
#   wayland_game.sh <kvadrola executable> <output folder> <virtual_pointer executable>
set -euo pipefail
out="$2"
source "$(dirname "$0")/helpers.sh"
source "$(dirname "$0")/sway_session.sh"
# A client may activate its own windows while they are visible (GNOME and KDE
# let it by default; sway 1.7 only marks them urgent unless told so).
start_sway "$1" 'output HEADLESS-1 resolution 1280x1024
focus_on_window_activation smart'
files="$out/game"
pointer="$out/virtual_pointer"
install -m 755 "$3" "$pointer"
cp1251() { printf '%s' "$1" | iconv -f utf-8 -t cp1251; }
gone() { ! shown "$1"; }
wait_gone() { wait_until "$2" "window \"$1\" still open after $2 s" gone "$1"; }
focus() { player swaymsg "[con_id=$(windows_titled "$1" | head -n 1)] focus" >/dev/null; }
# Each wtype is a new virtual keyboard with its own key map: it waits until
# the client has taken the map before it types.
keys_to() {  # title, wtype arguments...
  focus "$1"
  sleep 0.2
  player wtype -s 300 "${@:2}"
}
# A left click at x, y of the content of the window of that title.
click_in() {
  local at x y
  at=$(content_of "$1")
  [ -n "$at" ] || fail "no window \"$1\" to click"
  x=${at%%,*}
  y=${at#*,}
  y=${y%% *}
  player "$pointer" 1280x1024 $((x + $2)) $((y + $3)) >/dev/null
}
focused() { [ "$(player swaymsg -t get_tree | jq -r 'first(.. | objects | select(.focused? == true)) | .name')" = "$1" ]; }
# The cursor the game last set: "hidden", or "shown" with a picture.
cursor() { grep -o 'wl_pointer@[0-9]*\.set_cursor([^)]*)' "$out/wayland.log" | tail -n 1 | grep -q 'nil' && echo hidden || echo shown; }
defeat_line() {  # line number
  sed -n "$1p" "$journal" | LC_ALL=C grep -a -q -P "^$(cp1251 '   Поражение! Ошибка') -\d+ $(cp1251 'пикселов!')\r$" ||
    fail "defeat line: $(sed -n "$1p" "$journal" | od -c | head)"
}
wait_line() { wait_until "$3" "$1 has fewer than $2 lines after $3 s" has_lines "$1" "$2"; }
# The toplevel of that title was given the game window as its parent.
toplevel_titled() { grep -F ".set_title(\"$1\")" "$out/wayland.log" | tail -n 1 | grep -o 'xdg_toplevel@[0-9]*'; }
owned_by_game() {
  local game dialog
  game=$(toplevel_titled 'Квадрола')
  dialog=$(toplevel_titled "$1") || fail "no toplevel \"$1\""
  grep -q -F "$dialog.set_parent($game)" "$out/wayland.log" || fail "\"$1\" is not owned by the game window $game"
}
# A toplevel that cannot change size tells the compositor so (minimum =
# maximum), which offers no maximise for it.
fixed_size() {
  local toplevel least most
  toplevel=$(toplevel_titled "$1") || fail "no toplevel \"$1\""
  least=$(grep -F "$toplevel.set_min_size(" "$out/wayland.log" | tail -n 1 | grep -o '(.*)')
  most=$(grep -F "$toplevel.set_max_size(" "$out/wayland.log" | tail -n 1 | grep -o '(.*)')
  [ -n "$least" ] && [ "$least" = "$most" ] || fail "\"$1\" may change size: minimum $least, maximum $most"
}
# The mean grey of the middle of the screen, where the closing window stands, 0 to 1.
middle_brightness() {
  player grim -g '490,412 300x200' "$out/middle.png" 2>/dev/null &&
    convert "$out/middle.png" -colorspace gray -format '%[fx:mean]\n' info:
}

# The client's requests go to the log (lines that start with a time stamp);
# anything else on standard error is a fault.
player QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$game" 2>"$out/wayland.log" &
game_pid=$!
sleep 1.5
wait_window 'Квадрола' 5
shown 'Ввод имени' && fail "the name prompt opened during the splash"
grim_shot() { player grim "$out/$1.png"; }
grim_shot 01-splash
grep -q -F 'set_title("Квадрола")' "$out/wayland.log" || fail "the splash has no title"
# The desktop entry's id, by which desktops find the game's name and icon.
grep -q -F 'set_app_id("io.github.kvadrola.Kvadrola")' "$out/wayland.log" || fail "the app id is not the desktop entry's id"

wait_window 'Ввод имени' 10
owned_by_game 'Ввод имени'
fixed_size 'Ввод имени'
fixed_size 'Квадрола'
sleep 1
keys_to 'Ввод имени' -d 120 'иВАН'
sleep 0.3
keys_to 'Ввод имени' -k Return
wait_gone 'Ввод имени' 5
journal="$files/История.txt"
wait_line "$journal" 1 5
LC_ALL=C grep -a -q -P "^$(cp1251 Иван) :> \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d\r$" "$journal" ||
  fail "player line: $(od -c "$journal" | head)"
grim_shot 02-welcome

# A game without a mouse: F2, Space memorises, Enter stops the red square at once.
keys_to 'Квадрола' -k F2
sleep 0.5
keys_to 'Квадрола' -k space
sleep 0.3
keys_to 'Квадрола' -k Return
wait_line "$journal" 2 5
defeat_line 2
grim_shot 03-decided

# A game by clicks: the first memorises and the pointer is hidden over the
# shrinking square; the second stops the square at once, and the pointer is
# shown again.
keys_to 'Квадрола' -k F2
sleep 0.5
click_in 'Квадрола' 250 250
wait_until 3 "the pointer is not hidden while the square shrinks" [ "$(cursor)" = hidden ]
click_in 'Квадрола' 260 260
wait_line "$journal" 3 5
[ "$(cursor)" = shown ] || fail "the pointer is still hidden after the game"
defeat_line 3

# The settings dialog, applied as it stands with Enter; the help window.
settings='Параметры игры (настройки игры)'
keys_to 'Квадрола' -k F5
wait_window "$settings" 5
owned_by_game "$settings"
fixed_size "$settings"
keys_to "$settings" -k Return
wait_gone "$settings" 5
wait_line "$journal" 4 5
expected_ini=$(cp1251 $'[Программа: Квадрола]\r\n\r\n[Настройки пользователя программы]\r\ndlina=150\r\ndelta=5\r\ninterval=50\r\n' | od -An -tx1)
[ "$(od -An -tx1 "$files/Программа.ini")" = "$expected_ini" ] || fail "settings file: $(od -c "$files/Программа.ini")"
[ "$(sed -n 4p "$journal" | od -An -tx1)" = "$(cp1251 $'   Параметры: dlina = 150; delta = 5; interval = 50\r\n' | od -An -tx1)" ] ||
  fail "settings line: $(sed -n 4p "$journal" | od -c)"
help='Справка по программе "Квадрола"'
keys_to 'Квадрола' -k F1
wait_window "$help" 5
owned_by_game "$help"
fixed_size "$help"
grim_shot 04-help
# A click on the game window it blocks: the help window takes the keys back,
# and closes with them as they are typed, without being focused by the test.
click_in 'Квадрола' 20 400
wait_until 3 "the help window lost the focus to the game window it blocks" focused "$help"
player wtype -s 300 -k Tab
player wtype -s 300 -k Return
wait_gone "$help" 5

# The author window, opened by its key sequence typed to the game window; a
# click on the photograph shows the next one, "Исчезни!" closes it.
author='Авторы: команда «Квадрола»'
keys_to 'Квадрола' -P Shift_L -k k -p Shift_L -d 120 vadrol31415926
wait_window "$author" 5
owned_by_game "$author"
fixed_size "$author"
photo_shot() { player grim -g "$(content_of "$author" | cut -d' ' -f1) 205x256" "$out/$1.png"; }
photo_shot 05-photo1
click_in "$author" 100 100
sleep 0.5
photo_shot 06-photo2
[ "$(compare -metric AE "$out/05-photo1.png" "$out/06-photo2.png" null: 2>&1 || true)" -gt 1000 ] ||
  fail "a click on the photograph did not change it"
click_in "$author" 228 278
wait_gone "$author" 5

# Closing: the closing window fades by painting with falling alpha.
keys_to 'Квадрола' -M alt -k F4 -m alt
levels=()
while kill -0 "$game_pid" 2>/dev/null && [ ${#levels[@]} -lt 40 ]; do
  levels+=("$(middle_brightness)")
done
ground=$(middle_brightness)
echo "brightness during the fade: ${levels[*]}; after it: $ground" >"$out/fade.log"
# Seen fading: lighter than the bare screen at first, then darker than that
# but not yet gone.
between=$(printf '%s\n' "${levels[@]}" | awk -v ground="$ground" 'NR == 1 { first = $1 }
  NR > 1 && $1 < first - 0.02 && $1 > ground + 0.02 { n++ } END { print n + 0 }')
[ "$between" -ge 1 ] || fail "the fade was not seen: brightness ${levels[*]}, then $ground"
status=0
wait "$game_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
[ "$(tr -cd '\n' <"$journal" | wc -c)" -eq 4 ] || fail "the journal has extra lines"
errors=$(grep -v '^\[' "$out/wayland.log" || true)
[ -z "$errors" ] || fail "standard error: $errors"
echo "wayland end-to-end: 1 passed, 0 failed"
