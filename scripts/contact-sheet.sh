#!/bin/sh
# Contact sheet of the game's pictures: every assets/pictures/*.svg at 1x and 2x, labelled, in one PNG.
# Usage: scripts/contact-sheet.sh OUTPUT.png
set -eu

if [ $# -ne 1 ]; then
  echo "usage: $0 OUTPUT.png" >&2
  exit 2
fi
out=$1
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Render at the same zooms the build uses, so the sheet shows what the game shows.
for svg in "$here"/assets/pictures/*.svg; do
  name=$(basename "$svg" .svg)
  rsvg-convert --zoom=1 -o "$work/$name-1x.png" "$svg"
  rsvg-convert --zoom=2 -o "$work/$name-2x.png" "$svg"
done

# Grey background so both white and dark pictures show their edges.
montage -label '%t  %wx%h' "$work"/*.png -background '#9a9a9a' -fill black -pointsize 12 \
  -geometry '+8+8' -tile 4x "$out"
echo "$out"
