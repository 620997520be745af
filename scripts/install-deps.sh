#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing: those that building and
# playing the game need (Qt's translation tools and Qt's own catalogues among
# them); with "package" also what building the Debian package needs; with
# "windows" also what building the Windows version, its installer, and running
# its suites, its installer and its game under Wine need (the cross compiler,
# GoogleTest's source, Wine and its own fonts, NSIS, the tools that fetch Qt's source, the
# virtual X server, Python for reading the programs' resources); with "test"
# also everything the test command
# needs (the suites, the virtual X server, the fuzzers, the checks of the
# Debian package). Runs as root, or through sudo when the user is not root.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-wayland libgl-dev libxcb1-dev libxcb-damage0-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  fonts-dejavu-core
)
case "${1:-}" in
  package) packages+=(dpkg-dev) ;;
  windows)
    packages+=(
      dpkg-dev g++-mingw-w64-x86-64-posix libgtest-dev wine wine64 fonts-wine nsis python3
      xvfb xdotool x11-utils x11-xkb-utils imagemagick xclip
    )
    ;;
  test)
    packages+=(
      dpkg-dev libgtest-dev
      xvfb xdotool x11-utils x11-xkb-utils imagemagick xclip locales-all strace
      dbus-daemon at-spi2-core python3-pyatspi sway wtype grim jq libwayland-dev libxcb-xtest0-dev
      clang libclang-rt-14-dev clang-format
      desktop-file-utils appstream lintian man-db tesseract-ocr tesseract-ocr-rus
    )
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
