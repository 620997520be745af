#!/usr/bin/env bash
# Sourced by the scripts that run the Windows build under Wine: a private Wine
# prefix in build-windows/wine, made once, so that nothing in ~/.wine is
# touched; Wine's own messages and install prompts kept quiet; and the DLLs of
# Qt for Windows and of the MinGW-w64 run time found where they lie, so the
# build's programs run in place. Programs run with Wine's null display driver
# (no window anywhere) unless kv_wine_graphics says otherwise.
#
# Run rather than sourced, `scripts/wine-env.sh PROGRAM ARGUMENTS...` runs one
# Windows program so and ends with its status: CTest runs the Windows suites
# through it (CMAKE_CROSSCOMPILING_EMULATOR).
[ "${BASH_SOURCE[0]}" != "$0" ] || set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/portable-folder.sh"  # kv_windows_build
export WINEPREFIX=$kv_windows_build/wine
export WINEDEBUG=-all
# No offers to install Wine's .NET and HTML engines, and no entries in the
# host's applications menu for the Start-menu shortcuts made inside.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# kv_windows_path PATH: the absolute Unix path as Wine sees it, on drive Z:.
kv_windows_path() {
  local path=$1
  printf 'Z:%s' "${path//\//\\}"
}

# The folders of Qt's DLLs (as the build's configuration found Qt) and of the
# compiler's run-time DLLs, in the form of Wine's PATH.
kv_dll_folders() {
  local qt dll
  qt=$(sed -n 's|^Qt6_DIR:PATH=\(.*\)/lib/cmake/Qt6$|\1|p' "$kv_windows_build/CMakeCache.txt" 2>/dev/null || true)
  [ -z "$qt" ] || printf '%s;' "$(kv_windows_path "$qt/bin")"
  for dll in libstdc++-6.dll libwinpthread-1.dll; do
    printf '%s;' "$(kv_windows_path "$(dirname "$(readlink -f "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)")")")"
  done
}
WINEPATH=$(kv_dll_folders)
export WINEPATH

# kv_wine_graphics DRIVER: the display driver of the programs started next:
# null (no display at all) or x11 (the X server in DISPLAY). Wine chooses it
# when a session starts, so a change waits for this prefix's programs to end.
kv_wine_graphics() {
  ! grep -qsx "\"Graphics\"=\"$1\"" "$WINEPREFIX/user.reg" || return 0
  wineserver -w
  wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d "$1" /f >/dev/null
  wineserver -w
}

# The prefix, made once (by one caller at a time) and without a window; one
# left half made by an interruption is made again.
mkdir -p "$kv_windows_build"
(
  flock 9
  if [ ! -f "$WINEPREFIX/.made" ]; then
    rm -rf "$WINEPREFIX"
    env -u DISPLAY -u WAYLAND_DISPLAY wineboot -i >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null
    wineserver -w
    touch "$WINEPREFIX/.made"
  fi
) 9>"$kv_windows_build/wine.lock"

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  kv_wine_graphics null
  exec wine "$@"
fi
