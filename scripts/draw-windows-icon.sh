#!/usr/bin/env bash
# Draws the icon of the Windows version, resources/windows/kvadrola.ico, from
# the game's PNG icons in resources/icons/: the 16, 32 and 48 px images as
# 32-bit bitmaps, the 256 px one as a 32-bit PNG, the forms Windows documents
# for each size. Needs icotool (Debian and Ubuntu: icoutils) and ImageMagick's
# convert.
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in icotool convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing; install it with \"sudo apt-get install icoutils imagemagick\"." >&2
    exit 1
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for side in 16 32 48 256; do
  # PNG32: red, green, blue and alpha, 8 bits each; no dates, so that the
  # icon is drawn the same every time.
  convert "resources/icons/kvadrola-$side.png" -strip -define png:exclude-chunks=date,time \
    "PNG32:$work/$side.png"
done
icotool --create --bit-depth=32 --output=resources/windows/kvadrola.ico \
  "$work/16.png" "$work/32.png" "$work/48.png" --raw="$work/256.png"
icotool --list resources/windows/kvadrola.ico
