#!/usr/bin/env bash
# Where the real game keeps the player's files, played as the user nobody in a
# virtual X server: a shared installation (root's folder, both files writable)
# keeps them beside the game and makes no data folder; links of the player's
# own lead to the files elsewhere and stay links; with no folder to write, the
# game says so once (a message box and a line on standard error) and plays on
# without files. Needs root to play as another user: exits 77 (skipped)
# otherwise.
#   player_files.sh <kvadrola executable> <output folder>
set -euo pipefail
exe="$1"
out="$2"
if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
  echo "playing as another user needs root and setpriv: skipped"
  exit 77
fi
source "$(dirname "$0")/helpers.sh"
nobody=65534
out=$(folder_reachable_by $nobody "$out")
rm -rf "$out"
mkdir -p "$out"
chmod 755 "$out"

window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true; }
shown() { [ -n "$(window "$1")" ]; }
gone() { [ -z "$(window "$1")" ]; }
same_bytes() { cmp -s "$1" "$2"; }
# The normal form of the settings file with the three values.
settings_form() {
  printf '[Программа: Квадрола]\r\n\r\n[Настройки пользователя программы]\r\ndlina=%s\r\ndelta=%s\r\ninterval=%s\r\n' \
    "$@" | iconv -f utf-8 -t cp1251
}
entries() { ls -A "$1" | sort | tr '\n' ' '; }

start_xvfb
game_pid=""
trap 'kill $game_pid 2>/dev/null || true; stop_xvfb' EXIT
unset QT_QPA_PLATFORM XDG_DATA_HOME
export LC_ALL=C.UTF-8
setxkbmap -layout us

# A folder holding a copy of the game, owned by `owner`, rwxr-xr-x.
game_folder() {  # folder owner
  mkdir "$1"
  cp "$exe" "$1/kvadrola"
  chown "$2" "$1" "$1/kvadrola"
  chmod 755 "$1" "$1/kvadrola"
}
# Starts the game in `folder` as nobody with HOME=`home` and any further
# variables; its standard error goes to <folder>.stderr.
start_game() {  # folder home [NAME=value...]
  local folder=$1 home=$2
  shift 2
  setpriv --reuid=$nobody --regid=$nobody --clear-groups env HOME="$home" "$@" "$folder/kvadrola" \
    2>"$folder.stderr" &
  game_pid=$!
}
stop_game() {
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}
# Answers the name prompt; the journal then gets the player's line.
name_the_player() {
  wait_until 20 "no name prompt" shown '^Ввод имени$'
  xdotool windowfocus --sync "$(window '^Ввод имени$')"
  sleep 1
  xdotool type --delay 100 Ivan
  xdotool key Return
  wait_until 5 "the name prompt stays" gone '^Ввод имени$'
}
player_line() { LC_ALL=C grep -a -q -P '^Ivan :> \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d\r$' "$1"; }

# A shared installation: root's folder, both files writable by everyone, the
# settings prepared as 300/7/40.
shared="$out/shared"
game_folder "$shared" root
printf 'dlina=300\r\ndelta=7\r\ninterval=40\r\n' >"$shared/Программа.ini"
printf 'old\r\n' >"$shared/История.txt"
chmod 666 "$shared/Программа.ini" "$shared/История.txt"
home="$out/home-shared"
mkdir "$home"
chown $nobody "$home"
start_game "$shared" "$home"
settings_form 300 7 40 >"$out/expected-shared.ini"
wait_until 10 "the prepared settings were not normalised beside the game" \
  same_bytes "$out/expected-shared.ini" "$shared/Программа.ini"
name_the_player
wait_until 10 "no player line beside the game" has_lines "$shared/История.txt" 2
stop_game
player_line "$shared/История.txt" || fail "player line: $(od -c "$shared/История.txt" | head -n 3)"
[ "$(head -c 5 "$shared/История.txt")" = $'old\r' ] || fail "the old journal was not kept"
[ ! -e "$home/.local" ] || fail "a data folder was made beside a shared installation"
[ "$(entries "$shared")" = "kvadrola История.txt Программа.ini " ] ||
  fail "the shared folder holds: $(entries "$shared")"

# The player's own folder with the player's links to files in a synced folder.
own="$out/own"
synced="$out/synced"
game_folder "$own" $nobody
mkdir "$synced"
printf 'dlina=250\r\ndelta=9\r\ninterval=30\r\n' >"$synced/settings.ini"
printf 'old\r\n' >"$synced/journal.txt"
chown -R $nobody "$synced"
ln -s "$synced/settings.ini" "$own/Программа.ini"
ln -s "$synced/journal.txt" "$own/История.txt"
chown -h $nobody "$own/Программа.ini" "$own/История.txt"
home="$out/home-own"
mkdir "$home"
chown $nobody "$home"
start_game "$own" "$home"
settings_form 250 9 30 >"$out/expected-own.ini"
wait_until 10 "the linked settings were not normalised" same_bytes "$out/expected-own.ini" "$synced/settings.ini"
name_the_player
wait_until 10 "no player line in the linked journal" has_lines "$synced/journal.txt" 2
stop_game
player_line "$synced/journal.txt" || fail "player line: $(od -c "$synced/journal.txt" | head -n 3)"
[ -L "$own/Программа.ini" ] && [ -L "$own/История.txt" ] || fail "a link was replaced"
[ "$(entries "$synced")" = "journal.txt settings.ini " ] || fail "the synced folder holds: $(entries "$synced")"
[ ! -e "$home/.local" ] || fail "a data folder was made beside the player's links"

# No folder to write: root's folder beside the game, a home nobody may write
# in, a data folder that cannot be made.
none="$out/none"
game_folder "$none" root
home="$out/home-none"
mkdir "$home"
chmod 755 "$home"
start_game "$none" "$home" XDG_DATA_HOME=/proc/kvadrola
notice='Нет папки, в которую можно записать файлы Программа.ini и История.txt.'
wait_until 10 "no line on standard error" grep -q -F "$notice" "$none.stderr"
wait_until 10 "no message box" shown '^Квадрола$'
xdotool windowfocus --sync "$(window '^Квадрола$')"
xdotool key Return
# The game plays on: the splash, then the game window and its name prompt.
name_the_player
sleep 1
kill -0 "$game_pid" || fail "the game ended"
stop_game
[ "$(grep -c -F "$notice" "$none.stderr")" -eq 1 ] || fail "told more than once: $(cat "$none.stderr")"
[ "$(entries "$none")" = "kvadrola " ] || fail "files were written beside the game: $(entries "$none")"
[ -z "$(entries "$home")" ] || fail "files were written in the home folder: $(entries "$home")"
echo "player files: all rows passed"
