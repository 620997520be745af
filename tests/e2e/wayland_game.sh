#!/usr/bin/env bash
# Plays the real game as a native Wayland client in sway's headless mode, with
# keys typed through the virtual-keyboard protocol (wtype): the splash and its
# title, the name prompt owned by the game window, a name in Cyrillic, a game
# lost with Space and Enter, the settings dialog and the help window owned by
# the game window, the closing fade seen as falling brightness (grim), the end
# of the process with status 0, both files byte for byte, and nothing on
# standard error. Sway refuses to run as root: run as root, the script plays as
# an unprivileged user (KV_WAYLAND_USER, "nobody" by default).
#   wayland_game.sh <kvadrola executable> <output folder>
set -euo pipefail
exe="$1"
out="$2"
user="${KV_WAYLAND_USER:-nobody}"
rm -rf "$out"
mkdir -p "$out/game" "$out/runtime"
cp "$exe" "$out/game/kvadrola"
as_player=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R "$user" "$out"
  as_player=(setpriv "--reuid=$user" "--regid=$(id -g "$user")" --clear-groups)
fi
chmod 700 "$out/runtime"
files="$out/game"
source "$(dirname "$0")/helpers.sh"
cp1251() { printf '%s' "$1" | iconv -f utf-8 -t cp1251; }
player() {  # command...: in the player's Wayland session
  "${as_player[@]}" env -i PATH=/usr/bin:/bin HOME="$out" XDG_RUNTIME_DIR="$out/runtime" LC_ALL=C.UTF-8 \
    WAYLAND_DISPLAY="$display" SWAYSOCK="$sway_socket" "$@"
}
# The compositor's windows of a title, by id.
windows_titled() { player swaymsg -t get_tree | jq --arg title "$1" '.. | objects | select(.pid? and .name == $title) | .id'; }
shown() { [ -n "$(windows_titled "$1")" ]; }
gone() { ! shown "$1"; }
wait_window() { wait_until "$2" "no window \"$1\" within $2 s" shown "$1"; }
wait_gone() { wait_until "$2" "window \"$1\" still open after $2 s" gone "$1"; }
focus() { player swaymsg "[con_id=$(windows_titled "$1" | head -n 1)] focus" >/dev/null; }
# Each wtype is a new virtual keyboard with its own key map: it waits until
# the client has taken the map before it types.
keys_to() {  # title, wtype arguments...
  focus "$1"
  sleep 0.2
  player wtype -s 300 "${@:2}"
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

# sway alone on a headless output, found by the socket it makes.
cat >"$out/sway.conf" <<'CONF'
output HEADLESS-1 resolution 1280x1024
CONF
"${as_player[@]}" env -i PATH=/usr/bin:/bin HOME="$out" XDG_RUNTIME_DIR="$out/runtime" WLR_BACKENDS=headless \
  WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$out/sway.conf" >"$out/sway.log" 2>&1 &
sway_pid=$!
game_pid=""
trap 'kill $game_pid 2>/dev/null || true; kill $sway_pid 2>/dev/null || true' EXIT
sway_ready() { ls "$out"/runtime/sway-ipc.*.sock >/dev/null 2>&1 && ls "$out"/runtime/wayland-* >/dev/null 2>&1; }
wait_until 10 "sway did not start" sway_ready
sway_socket=$(ls "$out"/runtime/sway-ipc.*.sock)
display=$(basename "$(ls "$out"/runtime/wayland-* | grep -v lock | head -n 1)")

# The client's requests go to the log (lines that start with a time stamp);
# anything else on standard error is a fault.
player QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$files/kvadrola" 2>"$out/wayland.log" &
game_pid=$!
sleep 1.5
wait_window 'Квадрола' 5
shown 'Ввод имени' && fail "the name prompt opened during the splash"
grim_shot() { player grim "$out/$1.png"; }
grim_shot 01-splash
grep -q -F 'set_title("Квадрола")' "$out/wayland.log" || fail "the splash has no title"

wait_window 'Ввод имени' 10
owned_by_game 'Ввод имени'
fixed_size 'Ввод имени'
fixed_size 'Квадрола'
sleep 1
keys_to 'Ввод имени' -d 120 'иВАН'
sleep 0.3
keys_to 'Ввод имени' -k Return
wait_gone 'Ввод имени' 5
history="$files/История.txt"
wait_line "$history" 1 5
LC_ALL=C grep -a -q -P "^$(cp1251 Иван) :> \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d\r$" "$history" ||
  fail "player line: $(od -c "$history" | head)"
grim_shot 02-welcome

# A game without a mouse: F2, Space memorises, Enter stops the red square at once.
keys_to 'Квадрола' -k F2
sleep 0.5
keys_to 'Квадрола' -k space
sleep 0.3
keys_to 'Квадрола' -k Return
wait_line "$history" 2 5
sed -n 2p "$history" | LC_ALL=C grep -a -q -P "^$(cp1251 '   Поражение! Ошибка') -\d+ $(cp1251 'пикселов!')\r$" ||
  fail "defeat line: $(sed -n 2p "$history" | od -c | head)"
grim_shot 03-decided

# The settings dialog, applied as it stands with Enter; the help window.
settings='Параметры игры (настройки игры)'
keys_to 'Квадрола' -k F5
wait_window "$settings" 5
owned_by_game "$settings"
fixed_size "$settings"
keys_to "$settings" -k Return
wait_gone "$settings" 5
wait_line "$history" 3 5
expected_ini=$(cp1251 $'[Программа: Квадрола]\r\n\r\n[Настройки пользователя программы]\r\ndlina=150\r\ndelta=5\r\ninterval=50\r\n' | od -An -tx1)
[ "$(od -An -tx1 "$files/Программа.ini")" = "$expected_ini" ] || fail "settings file: $(od -c "$files/Программа.ini")"
[ "$(sed -n 3p "$history" | od -An -tx1)" = "$(cp1251 $'   Параметры: dlina = 150; delta = 5; interval = 50\r\n' | od -An -tx1)" ] ||
  fail "settings line: $(sed -n 3p "$history" | od -c)"
help='Справка по программе "Квадрола"'
keys_to 'Квадрола' -k F1
wait_window "$help" 5
owned_by_game "$help"
fixed_size "$help"
grim_shot 04-help
keys_to "$help" -k Tab
keys_to "$help" -k Return
wait_gone "$help" 5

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
[ "$(tr -cd '\n' <"$history" | wc -c)" -eq 3 ] || fail "history has extra lines"
errors=$(grep -v '^\[' "$out/wayland.log" || true)
[ -z "$errors" ] || fail "standard error: $errors"
echo "wayland end-to-end: 1 passed, 0 failed"
