#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh built: its desktop entry
# and AppStream metadata, lintian, then installs it into this machine, finds
# its manual page in English and in Russian, plays the installed game as an
# unprivileged user (nobody) whose files must appear in that user's data
# folder byte for byte, and removes the package again, leaving the player's
# files. Installing asks sudo unless run as root; as root the game is played
# as the user nobody, else as the user running this. The package is removed
# also when a step fails.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(ls build-deb/kvadrola_*.deb)
fail() { echo "package: $*" >&2; exit 1; }
as_root=()
player_id=$(id -u)
if [ "$player_id" -ne 0 ]; then
  as_root=(sudo)
else
  player_id=65534
fi

work=$(mktemp -d)
chmod 755 "$work"
trap '"${as_root[@]}" dpkg -r kvadrola >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/io.github.kvadrola.Kvadrola.desktop"
tests/e2e/desktop_entry.sh "$work/root/usr/share"
# The metadata passes the pedantic check but for two notes Debian 12's
# appstream cannot be spared: the capitals of the id (the name of the entry,
# of the icon and the Wayland app id), and <developer>, newer than its 0.16.
appstreamcli validate --pedantic --no-net "$work/root/usr/share/metainfo/io.github.kvadrola.Kvadrola.metainfo.xml" \
  >"$work/appstream.log" &&
  ! grep -E '^[EWIP]: ' "$work/appstream.log" | grep -vqE ' (cid-contains-uppercase-letter|unknown-tag developer)( |$)' ||
  { cat "$work/appstream.log"; fail "AppStream metadata"; }
echo "appstream: $(tail -n 1 "$work/appstream.log")"
lintian --fail-on error --info "$deb" | tee "$work/lintian.log"
echo "package: $(stat -c %s "$work/root/usr/games/kvadrola") bytes of executable;" \
  "depends on: $(dpkg-deb -f "$deb" Depends)"

"${as_root[@]}" dpkg -i "$deb" >/dev/null
# man shows the page in the reader's language: under a Russian locale the
# Russian one, otherwise the English one.
manual_page() {  # <locale> <the folder man must find it in> <its NAME line>
  local in_locale=(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE -u MANPATH LANG="$1") found
  found=$("${in_locale[@]}" man -w 6 kvadrola)
  [ "$found" = "$2/kvadrola.6.gz" ] || fail "under $1 man finds $found, not $2/kvadrola.6.gz"
  "${in_locale[@]}" lexgrog "$found" | grep -qF "\"kvadrola - $3\"" || fail "$found is not named \"kvadrola - $3\""
}
manual_page C.UTF-8 /usr/share/man/man6 "a game that tests your eye"
manual_page ru_RU.UTF-8 /usr/share/man/ru/man6 "игра на глазомер"
echo "package: man 6 kvadrola shows the English page, under ru_RU.UTF-8 the Russian one"
player="$work/player"
mkdir -p "$player/home"
as_player=(env)
if [ "$player_id" -ne "$(id -u)" ]; then
  chown -R "$player_id:$player_id" "$player"
  as_player=(setpriv --reuid="$player_id" --regid="$player_id" --clear-groups env)
fi
"${as_player[@]}" -i PATH=/usr/bin:/bin HOME="$player/home" XDG_DATA_HOME="$player/home/data" \
  tests/e2e/play_game.sh /usr/games/kvadrola "$player/e2e" "$player/home/data/kvadrola"
[ -z "$(ls -A /usr/games | grep -E 'Программа|История' || true)" ] || fail "files written beside the installed game"

"${as_root[@]}" dpkg -r kvadrola >/dev/null
[ ! -e /usr/games/kvadrola ] || fail "the executable stayed after dpkg -r"
for file in Программа.ini История.txt; do
  [ -s "$player/home/data/kvadrola/$file" ] || fail "the player's $file did not stay after dpkg -r"
done
echo "package: installed, played as user $player_id, removed; the player's files stay"
