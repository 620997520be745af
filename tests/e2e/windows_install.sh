#!/usr/bin/env bash
# The Windows game as a player gets it, under Wine in the prefix the caller
# has set up for the X server:
#   windows_install.sh <portable folder> <zip> <installer> <version> <output folder>
# What kvadrola.exe and the installer say of themselves (read from the
# programs); the zip's one top folder, Kvadrola/, holding the portable folder;
# then a silent install into the default folder (the files, the Start-menu
# shortcut, the uninstall entry), the installed game played where it lies
# (tests/e2e/play_game.sh), its version printed in a console and its
# statistics read by the journal's Cyrillic path; a newer version installed
# over it that keeps the player's files and leaves none of the old version's
# behind; a silent uninstall that leaves the player's files in their folder
# and no entry; and an install into a Cyrillic folder that its uninstall
# removes whole.
set -euo pipefail
folder=$(cd "$1" && pwd)
zip=$2
installer=$3
version=$4
out=$5
here=$(cd "$(dirname "$0")" && pwd)
source "$here/helpers.sh"
rm -rf "$out"
mkdir -p "$out"
player_files=(История.txt Программа.ini)

"$here/windows_resources.py" game "$folder/kvadrola.exe" "$version"
"$here/windows_resources.py" installer "$installer" "$version" "$folder/kvadrola.exe"

listing() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }
# The game's own files in a listing: all but the player's and the uninstaller.
game_files() { grep -vxF -e uninstall.exe "${player_files[@]/#/-e}" || true; }
# The player's files in a listing, and their contents.
player_files_in() { grep -xF "${player_files[@]/#/-e}" || true; }
player_bytes() { (cd "$dir" && cat "${player_files[@]}"); }
zipped=$(python3 -c 'import sys, zipfile
print("\n".join(sorted(n for n in zipfile.ZipFile(sys.argv[1]).namelist() if not n.endswith("/"))))' "$zip")
[ "$zipped" = "$(listing "$folder" | sed 's|^|Kvadrola/|')" ] ||
  fail "the zip does not hold the portable folder in Kvadrola/: $(head -3 <<<"$zipped")"

# One Wine session for all the steps but the game's own, each of which would
# otherwise start one and wait for its end; the game starts its own
# (play_game.sh).
wineserver -w
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
# Wine's folders of this prefix, as Windows names them and on this machine.
{ read -r local_appdata; read -r appdata; } < <(wine cmd /c 'echo %LOCALAPPDATA%&echo %APPDATA%' | tr -d '\r')
unix() { winepath -u "$1" 2>/dev/null; }
win_dir="$local_appdata\\Programs\\Kvadrola"
dir=$(unix "$win_dir")
shortcut="$(unix "$appdata")/Microsoft/Windows/Start Menu/Programs/Квадрола.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kvadrola'

# Installers run without a window; an uninstaller goes on from a copy of
# itself, and its last step removes the uninstall entry.
run() { env -u DISPLAY wine "$@"; }
uninstall() {  # uninstaller
  run "$1" /S
  wait_until 60 "the uninstall by $1 did not end" no_entry
}
# entry: the uninstall entry as a .reg file in UTF-8, empty when there is none.
entry() {
  rm -f "$out/entry.reg"
  run reg export "$key" "$out/entry.reg" /y >/dev/null 2>&1 || true
  [ ! -f "$out/entry.reg" ] || iconv -f utf-16 -t utf-8 "$out/entry.reg" | tr -d '\r'
}
no_entry() { [ -z "$(entry)" ]; }
escaped() { printf '%s' "${1//\\/\\\\}"; }
check_entry() {  # version, the folder installed
  local reg
  reg=$(entry)
  local expected=(
    "\"DisplayVersion\"=\"$1\""
    "\"DisplayIcon\"=\"$(escaped "$win_dir\\kvadrola.exe"),0\""
    "\"InstallLocation\"=\"$(escaped "$win_dir")\""
    "\"UninstallString\"=\"\\\"$(escaped "$win_dir\\uninstall.exe")\\\"\""
    "\"QuietUninstallString\"=\"\\\"$(escaped "$win_dir\\uninstall.exe")\\\" /S\""
    '"NoModify"=dword:00000001'
    '"NoRepair"=dword:00000001'
  )
  local line
  for line in "${expected[@]}"; do
    grep -Fxq -- "$line" <<<"$reg" || fail "uninstall entry lacks $line: $reg"
  done
  grep -Exq '"DisplayName"="(Kvadrola|Квадрола)"' <<<"$reg" || fail "uninstall entry's name: $reg"
  grep -Exq '"Publisher"=".+"' <<<"$reg" || fail "uninstall entry names no publisher: $reg"
  local kb
  kb=$(sed -n 's/^"EstimatedSize"=dword:\([0-9a-f]*\)$/\1/p' <<<"$reg")
  [ -n "$kb" ] && [ $((16#$kb)) -ge "$(du -sk --apparent-size "$2" | cut -f1)" ] ||
    fail "uninstall entry's size: $reg"
}
# installed_as FOLDER: the install folder holds the portable folder's files,
# byte for byte, and the uninstaller.
installed_as() {
  [ "$(listing "$dir" | game_files)" = "$(listing "$1")" ] || fail "installed files: $(listing "$dir")"
  local file
  while read -r file; do
    cmp -s "$1/$file" "$dir/$file" || fail "installed $file differs from $1/$file"
  done < <(listing "$1")
  [ -f "$dir/uninstall.exe" ] || fail "no uninstaller installed"
}

# A clean slate: what an earlier run may have left in the prefix goes.
cyrillic='C:\Игры\Квадрола'
rm -rf "$dir" "$(unix "$cyrillic")"
rm -f "$shortcut"
run reg delete "$key" /f >/dev/null 2>&1 || true

run "$installer" /S
[ -d "$dir" ] || fail "nothing installed into $win_dir"
installed_as "$folder"
[ -f "$shortcut" ] || fail "no Start-menu shortcut: $shortcut"
python3 -c 'import sys; sys.exit(sys.argv[2].encode("utf-16-le") not in open(sys.argv[1], "rb").read())' \
  "$shortcut" "$win_dir\\kvadrola.exe" || fail "the shortcut does not lead to $win_dir\\kvadrola.exe"
check_entry "$version" "$folder"
"$here/windows_resources.py" installer "$dir/uninstall.exe" "$version" "$folder/kvadrola.exe"

wineserver -k
wineserver -w
"$here/play_game.sh" "$dir/kvadrola.exe" "$out/game" "$dir"
wineserver -w
# In Windows's fonts every caption keeps its room.
"$here/captions_fit.py" "$here/../../resources/SettingsDialog.ui" "$out/game/05-settings.png"
wineserver -p
[ "$(listing "$dir" | player_files_in)" = "$(printf '%s\n' "${player_files[@]}")" ] ||
  fail "the installed game did not write its files beside itself: $(ls -A "$dir")"
player_bytes >"$out/player-files"
# Typed in a console (Wine makes one of a terminal, and shows it in the
# terminal's UTF-8), the Russian text reaches it as characters, not as UTF-8
# bytes the console would read in its own code page.
shown=$(LC_ALL=ru_RU.UTF-8 script -qc "env -u DISPLAY wine '$dir/kvadrola.exe' --version" /dev/null | tr -d '\r')
[[ "$shown" == *"Квадрола $version"* ]] || fail "--version in a console: $shown"
# The game speaks the display language of Windows: English on an English one.
shown=$(LC_ALL=en_US.UTF-8 run "$dir/kvadrola.exe" --version | tr -d '\r')
[[ "$shown" == "Kvadrola $version"* ]] || fail "--version on an English Windows: $shown"
# The statistics find the journal beside the installed game, and read the same
# file when its path, with its Cyrillic name, is given.
found=$(run "$dir/kvadrola.exe" --statistics | tr -d '\r') || fail "--statistics: status $?"
named=$(run "$dir/kvadrola.exe" "--statistics=$win_dir\\История.txt" | tr -d '\r') ||
  fail "--statistics=$win_dir\\История.txt: status $?"
[ "$named" = "$found" ] || fail "--statistics=$win_dir\\История.txt printed: $named"

# A newer version: one file fewer, one changed, the version's last number up.
newer="$out/newer/Kvadrola"
mkdir -p "$(dirname "$newer")"
cp -r "$folder" "$newer"
rm "$newer/LICENSE"
echo "newer" >>"$newer/README.md"
IFS=. read -r -a parts <<<"$version"
while [ ${#parts[@]} -lt 4 ]; do parts+=(0); done
parts[3]=$((parts[3] + 1))
newer_version=$(IFS=.; echo "${parts[*]}")
"$here/../../scripts/windows-installer.sh" "$newer" "$newer_version" "$out/newer/kvadrola-$newer_version.exe" zlib
run "$out/newer/kvadrola-$newer_version.exe" /S
installed_as "$newer"
check_entry "$newer_version" "$newer"
player_bytes | cmp -s - "$out/player-files" || fail "installing the newer version changed the player's files"

uninstall "$dir/uninstall.exe"
[ "$(ls -A "$dir" | LC_ALL=C sort)" = "$(printf '%s\n' "${player_files[@]}")" ] ||
  fail "after the uninstall the folder holds: $(ls -A "$dir")"
player_bytes | cmp -s - "$out/player-files" || fail "the uninstall changed the player's files"
[ ! -e "$shortcut" ] || fail "the uninstall left the Start-menu shortcut"

# Any folder the player chooses, here one with a Cyrillic name: with no
# player's files in it, the uninstall leaves nothing.
run "$installer" /S "/D=$cyrillic"
[ -f "$(unix "$cyrillic")/kvadrola.exe" ] || fail "nothing installed into $cyrillic"
uninstall "$(unix "$cyrillic")/uninstall.exe"
[ ! -e "$(unix "$cyrillic")" ] || fail "the uninstall left $cyrillic: $(ls -A "$(unix "$cyrillic")")"
