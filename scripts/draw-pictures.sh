#!/usr/bin/env bash
# Draws the 2x versions of the game's pictures for high-density screens: each
# SVG in resources/pictures/ (drawn at the 1x size) is rendered at zoom 2 into
# "<name>@2x.png" beside its 1x PNG, which Qt then picks by the "@2x" rule.
# The 1x PNGs are left as they are. Needs rsvg-convert (Debian and Ubuntu:
# librsvg2-bin); strips the PNG metadata with ImageMagick's convert when it is
# installed and squeezes the files with optipng when that is installed. Every
# row is stored with PNG's "sub" filter: Qt reads such a file about twice as
# fast as one with each row's best filter (the splash is read before the first
# window shows), and for these flat drawings it is smaller too.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v rsvg-convert >/dev/null; then
  echo "rsvg-convert is missing; install it with \"sudo apt-get install librsvg2-bin\"." >&2
  exit 1
fi

# SVG source -> 2x PNG
pictures=(
  "resources/pictures/splash.svg resources/splash@2x.png"
  "resources/pictures/help.svg resources/help@2x.png"
  "resources/pictures/photo1.svg resources/author/photo1@2x.png"
  "resources/pictures/photo2.svg resources/author/photo2@2x.png"
  "resources/pictures/photo3.svg resources/author/photo3@2x.png"
)

for pair in "${pictures[@]}"; do
  read -r svg png <<<"$pair"
  rsvg-convert --zoom 2 --format png "$svg" --output "$png"
  if command -v convert >/dev/null; then
    convert "$png" -strip -define png:compression-filter=1 -define png:compression-level=9 "$png"
  fi
  if command -v optipng >/dev/null; then
    optipng -quiet -o2 -f1 -strip all "$png"
  fi
  echo "$png"
done
