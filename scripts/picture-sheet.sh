#!/bin/sh
# The pictures alone, as the build renders them: every assets/pictures/*.svg at 1x and 2x, labelled, in one PNG.
# Usage: scripts/picture-sheet.sh OUTPUT.png
set -eu

if [ $# -ne 1 ]; then
  echo "usage: $0 OUTPUT.png" >&2
  exit 2
fi
out=$1
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for svg in "$here"/assets/pictures/*.svg; do
  name=$(basename "$svg" .svg)
  case $name in *@2x) continue ;; esac
  set --
  for zoom in 1 2; do
    png="$work/$name-${zoom}x.png"
    # The same zooms the build uses, so the sheet shows what the game shows: a picture drawn
    # again for 2x (NAME@2x.svg) is that drawing at zoom 1.
    if [ $zoom = 2 ] && [ -f "${svg%.svg}@2x.svg" ]; then
      rsvg-convert --zoom=1 -o "$png" "${svg%.svg}@2x.svg"
    else
      rsvg-convert --zoom=$zoom -o "$png" "$svg"
    fi
    size=$(identify -format '%wx%h' "$png")
    # Small pictures get a margin, so their label has room beneath them.
    w=${size%x*}
    if [ "$w" -lt 160 ]; then
      convert "$png" -background '#9a9a9a' -gravity center -extent "160x${size#*x}" "$png"
    fi
    set -- "$@" -label "$name ${zoom}x  $size" "$png"
  done
  # One row per picture, 1x beside 2x, on grey so both white and dark pictures show their edges.
  montage "$@" -background '#9a9a9a' -fill black -pointsize 14 -tile 2x1 -geometry '+10+6' \
    "$work/row-$name.miff"
done
convert "$work"/row-*.miff -background '#9a9a9a' -gravity west -append +repage -depth 8 "$out"
echo "$out"
