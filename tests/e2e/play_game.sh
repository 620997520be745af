#!/usr/bin/env bash
# Plays the real game in a virtual X server with real input: "--help",
# "--version" and "--statistics" without a window or a file, the splash, the name prompt, a game
# lost with the mouse and one with the keyboard, the settings dialog, the
# statistics window (its figures against the command line's), the help
# window, the closing fade and the end of the process. Checks the files byte
# for byte and leaves a screenshot of every screen in the output folder.
#   play_game.sh <kvadrola executable> <output folder> [<folder of the player's files>]
# Without the third argument the executable is copied into a folder of its own
# in the output folder and its files are expected beside it; with it, the
# executable is started where it lies (an installed one).
#
# A Windows executable (kvadrola.exe, in its portable folder) is played under
# Wine, in the Wine prefix the caller has set up for the X server: its whole
# folder is copied, and the name is typed in Latin letters, because Wine
# turns synthetic keys of a Cyrillic layout into the wrong characters.
set -euo pipefail
exe="$1"
out="$2"
files="${3:-}"
rm -rf "$out"
mkdir -p "$out"
# A replayed game says why, on standard error and in the output folder, where
# the test command reports it even when this run passes.
if [ -n "${KV_E2E_REPLAYED:-}" ]; then
  echo "played once more: $KV_E2E_REPLAYED" | tee "$out/replayed.txt" >&2
fi
launcher=()
[[ "$exe" != *.exe ]] || launcher=(wine)
under_wine() { [ ${#launcher[@]} -gt 0 ]; }
if [ -z "$files" ]; then
  if under_wine; then
    cp -r "$(dirname "$exe")" "$out/game"
    exe="$out/game/$(basename "$exe")"
  else
    mkdir "$out/game"
    cp "$exe" "$out/game/kvadrola"
    exe="$out/game/kvadrola"
  fi
  files="$out/game"
fi

source "$(dirname "$0")/helpers.sh"
shot() {  # name [window title]: the whole screen, or just that window
  local target=root
  [ $# -gt 1 ] && target=$(wait_window "$2" 2)
  import -display "$DISPLAY" -window "$target" "$out/$1.png"
}
cp1251() { printf '%s' "$1" | iconv -f utf-8 -t cp1251; }
# The splash and the closing window carry the game's title too: a window of
# their size is passed over here and found by the game's process instead.
splash_size=400x300
window() {
  local id
  for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
    [ "$(size_of "$id")" != "$splash_size" ] || continue
    echo "$id"
    return
  done
}
size_of() { xdotool getwindowgeometry "$1" 2>/dev/null | sed -n 's/^ *Geometry: //p'; }
game_process_window() { xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -n 1 || true; }
shown() { [ -n "$(window "$1")" ]; }
gone() { [ -z "$(window "$1")" ]; }
wait_window() {  # title, seconds; prints the window's id
  wait_until "$2" "no window \"$1\" within $2 s" shown "$1"
  window "$1"
}
focused() { [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "$1" ]; }
wait_focus() { wait_until "$2" "window \"$1\" never got the keyboard within $2 s" focused "$1"; }
# The title the window manager shows, exactly as the X server holds it.
caption_is() {  # title pattern or window id, exact caption
  local id="$1" shown
  [[ "$id" =~ ^[0-9]+$ ]] || id=$(window "$1")
  shown=$(xprop -id "$id" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
  shown=${shown//\\\"/\"}  # xprop writes a quote inside the value as \"
  [ "$shown" = "$2" ] || fail "caption of \"$2\" reached the X server as \"$shown\""
}
# The window system keeps a dialog above its owner: the X server holds the
# owner as the dialog's WM_TRANSIENT_FOR.
owned_by_game() {  # title pattern
  local dialog owner game
  dialog=$(window "$1")
  game=$(window '^Квадрола$')
  owner=$(xprop -id "$dialog" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p')
  [ -n "$owner" ] && [ $((owner)) -eq $((game)) ] || fail "\"$1\" is owned by \"$owner\", not by the game window $game"
}
# A window of fixed size tells the window manager so (minimum = maximum), which
# offers no maximise button for it.
fixed_size() {  # title pattern or window id
  local id="$1" hints
  [[ "$id" =~ ^[0-9]+$ ]] || id=$(window "$1")
  hints=$(xprop -id "$id" WM_NORMAL_HINTS 2>/dev/null)
  local least most
  least=$(sed -n 's/^\s*program specified minimum size: //p' <<<"$hints")
  most=$(sed -n 's/^\s*program specified maximum size: //p' <<<"$hints")
  [ -n "$least" ] && [ "$least" = "$most" ] || fail "window $1 may change size: minimum \"$least\", maximum \"$most\""
}
wait_gone() { wait_until "$2" "window \"$1\" still open after $2 s" gone "$1"; }
wait_line() { wait_until "$3" "$1 has fewer than $2 lines after $3 s" has_lines "$1" "$2"; }
# Windows are looked up by title at every use: a window may get a new native
# id while Qt shows it.
click_in() {  # title, x, y in the window's client area
  xdotool mousemove --window "$(wait_window "$1" 2)" "$2" "$3" click 1
}
key_to() {  # title, keys...
  xdotool windowfocus --sync "$(wait_window "$1" 2)" 2>/dev/null || true
  xdotool key "${@:2}"
}
open_from_game() {  # key, title, screenshot name: opens a window with a game key
  key_to '^Квадрола$' "$1"
  wait_window "$2" 5 >/dev/null
  sleep 0.3
  shot "$3" "$2"
}

# The answers to --help and --version need no display and write no file.
before=$(ls -A "$files" 2>/dev/null || true)
for option in --help --version; do
  answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "${launcher[@]}" "$exe" "$option") || fail "$option: status $?"
  [ -n "$answer" ] || fail "$option printed nothing"
done
# Without a journal the statistics name the missing file on one line and fail.
status=0
complaint=$(env -u DISPLAY -u WAYLAND_DISPLAY "${launcher[@]}" "$exe" --statistics 2>&1 >/dev/null) || status=$?
[ "$status" -eq 1 ] || fail "--statistics without a journal: status $status"
[ "$(wc -l <<<"$complaint")" -eq 1 ] || fail "--statistics without a journal said: $complaint"
# Wine keeps its session without a display for a moment: the game must start a new one.
! under_wine || wineserver -w
written=$(comm -13 <(echo "$before") <(ls -A "$files" 2>/dev/null || true))
[ -z "$written" ] || fail "--help, --version or --statistics wrote files: $written"

start_xvfb
game_pid=""
# Wine's own processes (its desktop) go before the X server they are connected to.
trap 'kill $game_pid 2>/dev/null || true; ! under_wine || wineserver -k 2>/dev/null || true; stop_xvfb' EXIT
unset QT_QPA_PLATFORM
# The Russian game: the C locale on Linux; under Wine a Russian Windows, whose
# display language Wine takes from the locale it starts in.
export LC_ALL=C.UTF-8
! under_wine || export LC_ALL=ru_RU.UTF-8
# A Russian keyboard while the name is typed, as a Russian player has: xdotool
# then types Cyrillic letters with their own keys instead of remapping a spare
# key for each, which a loaded machine can race. Latin from the name on.
typed=иВАН
name=Иван
icon_size='48 x 48'
starting=6  # seconds the game window may take after the splash
if under_wine; then
  typed=iVAN
  name=Ivan
  icon_size='32 x 32'  # Wine hands the window manager the system's icon sizes
  starting=15          # and starts its session first
else
  setxkbmap -layout ru || fail "no Russian keyboard layout"
fi

"${launcher[@]}" "$exe" &
game_pid=$!
start=$SECONDS

# The splash alone for three seconds. What the window system holds of each
# window is checked on Linux; Wine's translation of it is its own.
if ! under_wine; then
  splash_shown() { [ "$(size_of "$(game_process_window)")" = "$splash_size" ]; }
  wait_until 10 "the splash is not shown" splash_shown
  caption_is "$(game_process_window)" 'Квадрола'
fi
sleep 1.5
[ -z "$(window '^Квадрола$')" ] || fail "the game window opened during the splash"
shot 01-splash

# The game window and, on its first tick, the name prompt.
wait_window '^Квадрола$' "$starting" >/dev/null
[ $((SECONDS - start)) -ge 3 ] || fail "the game window opened before three seconds"
caption_is '^Квадрола$' 'Квадрола'
wait_window '^Ввод имени$' 5 >/dev/null
caption_is '^Ввод имени$' 'Ввод имени'
if ! under_wine; then
  fixed_size '^Квадрола$'
  owned_by_game '^Ввод имени$'
  fixed_size '^Ввод имени$'
fi
# Keys go to whichever window has the focus: type once the prompt has it, and
# give the program a moment to put its own focus on the field (a loaded
# machine may take that long).
if under_wine; then
  # Wine's windows take the focus when the window manager hands it over;
  # without one, it is handed over here.
  xdotool windowfocus --sync "$(wait_window '^Ввод имени$' 2)"
else
  wait_focus 'Ввод имени' 5
fi
sleep 1
xdotool type --delay 150 "$typed"
xdotool key Return
wait_gone '^Ввод имени$' 5
setxkbmap -layout us
sleep 0.5
shot 02-welcome '^Квадрола$'
icons=$(xprop -id "$(window '^Квадрола$')" _NET_WM_ICON)
grep -q "Icon ($icon_size)" <<<"$icons" || fail "the game window has no icon of $icon_size"
journal="$files/История.txt"
wait_line "$journal" 1 5
if ! LC_ALL=C grep -a -q -P "^$(cp1251 "$name") :> \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d\r$" "$journal"; then
  # Synthetic keys can be lost by an X client starved of CPU (seen only with
  # every core busy): one more game from the start, never more.
  if [ -z "${KV_E2E_REPLAYED:-}" ]; then
    kill "$game_pid" 2>/dev/null || true
    stop_xvfb
    KV_E2E_REPLAYED="the typed name arrived as: $(od -c "$journal" | head -n 1)" exec "$0" "$@"
  fi
  fail "player line, in the game played once more: $(od -c "$journal" | head)"
fi

# A game: F2, memorise, click, click again at once: the red square is still far
# too large, so the game is lost with a negative error.
key_to '^Квадрола$' F2
sleep 0.5
shot 03-blue-frame '^Квадрола$'
click_in '^Квадрола$' 250 250
sleep 0.3
click_in '^Квадрола$' 250 250
sleep 0.4
shot 04-decided '^Квадрола$'
wait_line "$journal" 2 5
defeat_line() {  # line number
  sed -n "$1p" "$journal" | LC_ALL=C grep -a -q -P "^$(cp1251 '   Поражение! Ошибка') -\d+ $(cp1251 'пикселов!')\r$" ||
    fail "defeat line: $(sed -n "$1p" "$journal" | od -c | head)"
}
defeat_line 2

# The same without a mouse: Space memorises, Enter stops the red square.
key_to '^Квадрола$' F2
sleep 0.5
key_to '^Квадрола$' space
sleep 0.3
key_to '^Квадрола$' Return
wait_line "$journal" 3 5
defeat_line 3

# The settings dialog: new values, Enter applies and closes.
settings='^Параметры игры \(настройки игры\)$'
open_from_game F5 "$settings" 05-settings
caption_is "$settings" 'Параметры игры (настройки игры)'
if ! under_wine; then
  owned_by_game "$settings"
  fixed_size "$settings"
fi
click_in "$settings" 160 18
xdotool key ctrl+a; xdotool type "200"
xdotool key Tab ctrl+a; xdotool type "10"
xdotool key Tab ctrl+a; xdotool type "20"
xdotool key Return
wait_gone "$settings" 5
expected_ini=$(cp1251 $'[Программа: Квадрола]\r\n\r\n[Настройки пользователя программы]\r\ndlina=200\r\ndelta=10\r\ninterval=20\r\n' | od -An -tx1)
[ "$(od -An -tx1 "$files/Программа.ini")" = "$expected_ini" ] || fail "settings file: $(od -c "$files/Программа.ini")"
wait_line "$journal" 4 5
[ "$(sed -n 4p "$journal" | od -An -tx1)" = "$(cp1251 $'   Параметры: dlina = 200; delta = 10; interval = 20\r\n' | od -An -tx1)" ] ||
  fail "settings line: $(sed -n 4p "$journal" | od -c)"

# The statistics with F3: the window's figures, copied as the command line
# prints them (Ctrl+C), equal what the command line prints for this player
# without a display; neither changes a byte of the journal; Esc closes.
journal_before=$(od -An -tx1 "$journal")
statistics='^Статистика$'
open_from_game F3 "$statistics" 08-statistics
caption_is "$statistics" 'Статистика'
sleep 0.5
printed_figures=$(env -u DISPLAY -u WAYLAND_DISPLAY "${launcher[@]}" "$exe" --statistics "--player=$name" | tr -d '\r') ||
  fail "--statistics: status $?"
grep -q -P "^player\t$name\t1\t2\t0\t0\.0\t" <<<"$printed_figures" || fail "figures of $name: $printed_figures"
# Wine's hand-over of the clipboard to the X selection is its own: the
# window's copy is compared on Linux.
if ! under_wine; then
  key_to "$statistics" ctrl+c
  sleep 0.3
  shown_figures=$(xclip -o -selection clipboard | tr -d '\r')
  [ "$shown_figures" = "$printed_figures" ] ||
    fail "the window shows other figures than the command line: $shown_figures // $printed_figures"
fi
key_to "$statistics" Escape
wait_gone "$statistics" 5
[ "$(od -An -tx1 "$journal")" = "$journal_before" ] || fail "reading the statistics changed the journal"

# The help window, closed with its button.
help='^Справка по программе "Квадрола"$'
open_from_game F1 "$help" 06-help
caption_is "$help" 'Справка по программе "Квадрола"'
if ! under_wine; then
  owned_by_game "$help"
  fixed_size "$help"
fi
click_in "$help" 48 380
wait_gone "$help" 5

# Closing the game window: the closing window blinks, fades and the program ends.
key_to '^Квадрола$' alt+F4
wait_gone '^Квадрола$' 5
# Every step of the fade reaches the X server when it is made: the opacity
# changes, as the server reports them, arrive at many moments, not in a few
# bunches (a queued change waits for the next flush).
closing_shown() { [ -n "$(game_process_window)" ]; }
wait_until 5 "no closing window" closing_shown
closing=$(game_process_window)
under_wine || caption_is "$closing" 'Квадрола'
opacity_log="$out/opacity.log"
stdbuf -oL xprop -spy -id "$closing" _NET_WM_WINDOW_OPACITY 2>/dev/null |
  while IFS= read -r line; do echo "${EPOCHREALTIME/[.,]/} $line"; done >"$opacity_log" &
sleep 0.6
shot 07-closing
ended() { ! kill -0 "$game_pid" 2>/dev/null; }
wait_until 10 "the program did not end after the fade" ended
sleep 0.2
changes=$(grep -c 'OPACITY' "$opacity_log" || true)
moments=$(grep 'OPACITY' "$opacity_log" | cut -c1-13 | sort -u | wc -l)
[ "$moments" -ge 100 ] || fail "the fade reached the X server at $moments moments ($changes changes)"
status=0
wait "$game_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
[ "$(tr -cd '\n' <"$journal" | wc -c)" -eq 4 ] || fail "the journal has extra lines"
echo "end-to-end: 1 passed, 0 failed"
