#!/usr/bin/env bash
# Builds Qt for Windows once (Core, Gui, Widgets, Test and the Windows
# platform and style plugins) from Debian's own qt6-base source, the very
# version this machine's Qt tools are, with the MinGW-w64 cross compiler. The
# result is kept outside the checkout, in $KV_CACHE (default
# ~/.cache/kvadrola), and reused while it is complete; an interrupted build
# resumes where it stopped. Prints the folder of the finished Qt.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
upstream=${version%%+*}
cache=${KV_CACHE:-$HOME/.cache/kvadrola}
qt=$cache/qt6-mingw-$upstream
work=$cache/qt6-mingw-$upstream-work

if [ -f "$qt/.complete" ]; then
  echo "$qt"
  exit 0
fi
mkdir -p "$work"
echo "Building Qt for Windows once, into $qt: about half an hour on two cores." >&2

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# Debian's source packages are not listed by default: one deb-src entry for
# the release the machine runs, written once.
fetch_source() {
  local list=/etc/apt/sources.list.d/kvadrola-deb-src.sources
  if ! apt-get source --print-uris "qt6-base=$version" >/dev/null 2>&1; then
    . /etc/os-release
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
      "$VERSION_CODENAME" "$VERSION_CODENAME" | "${as_root[@]}" tee "$list" >/dev/null
    "${as_root[@]}" apt-get update -qq
  fi
  rm -rf "$work/source"
  mkdir -p "$work/download"
  (cd "$work/download" && apt-get source -qq "qt6-base=$version") >"$work/source.log" 2>&1 ||
    { cat "$work/source.log" >&2; exit 1; }
  mv "$work/download"/qt6-base-*/ "$work/source"
  rm -rf "$work/download"
}
[ -f "$work/source/CMakeLists.txt" ] || fetch_source

# Only what the game and its tests use; the tablet support is left out
# because Debian's cleaned source lacks the Wintab headers it needs.
if [ ! -f "$work/build/build.ninja" ]; then
  cmake -S "$work/source" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF >"$work/configure.log" 2>&1 ||
    { tail -40 "$work/configure.log" >&2; exit 1; }
fi
cmake --build "$work/build" >"$work/build.log" 2>&1 || { grep -v '^\[' "$work/build.log" | tail -60 >&2; exit 1; }
cmake --install "$work/build" >/dev/null
touch "$qt/.complete"
rm -rf "$work"
echo "$qt"
