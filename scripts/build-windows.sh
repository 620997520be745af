#!/usr/bin/env bash
# Cross-builds the Windows version in build-windows/ with MinGW-w64 against Qt
# for Windows (built once by scripts/windows-qt.sh): kvadrola.exe, the suites
# that need no window and their fault helper. Then lays out the portable
# folder build-windows/Kvadrola/ (the game, its README, the DLLs and Qt
# plugins it loads), checks that every DLL imported by a program or DLL in it
# lies in it or is a part of Windows, and makes from it, beside, the zip
# kvadrola-<version>-windows-x86_64.zip (which players unpack anywhere, and
# start kvadrola.exe) and the installer kvadrola-<version>-windows-x86_64-setup.exe
# (scripts/windows-installer.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-folder.sh
require_own_folder build-windows
scripts/install-deps.sh windows
qt=$(scripts/windows-qt.sh)
cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_PREFIX_PATH="$qt" -DCMAKE_FIND_ROOT_PATH="$qt" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/wine-env.sh" \
  -DKV_WARNINGS_AS_ERRORS="${KV_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build build-windows

source scripts/portable-folder.sh
folder=$(kv_portable_folder)
zip=$(kv_windows_package .zip)
installer=$(kv_windows_package -setup.exe)
rm -rf "$folder" "$zip" "$installer"
cmake --install build-windows --prefix "$folder" >/dev/null

# A DLL is a part of Windows when MinGW-w64 has an import library for it, or
# when it is an API set, which Windows resolves to its own DLLs.
part_of_windows() {
  local dll=${1,,}
  case $dll in
    api-ms-win-* | ext-ms-win-*) return 0 ;;
  esac
  [ "$(x86_64-w64-mingw32-g++-posix -print-file-name="lib${dll%.dll}.a")" != "lib${dll%.dll}.a" ]
}
imports=$(find "$folder" \( -iname '*.exe' -o -iname '*.dll' \) -exec x86_64-w64-mingw32-objdump -p {} + |
          sed -n 's/^\tDLL Name: //p' | sort -fu)
missing=()
for dll in $imports; do
  if [ -z "$(find "$folder" -maxdepth 1 -iname "$dll")" ] && ! part_of_windows "$dll"; then
    missing+=("$dll")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "$folder/ lacks DLLs that its programs load: ${missing[*]}" >&2
  exit 1
fi

(cd "$(dirname "$folder")" && cmake -E tar cf "$zip" --format=zip "$(basename "$folder")")
scripts/windows-installer.sh "$folder" "$(kv_windows_version)" "$installer"
ls "$zip" "$installer"
