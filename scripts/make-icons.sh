#!/usr/bin/env bash
# Renders assets/icons/pipkorn.svg into the PNG sizes of the hicolor theme (assets/icons/pipkorn-<size>.png).
# The PNGs are committed, so building needs no SVG renderer; run this again after changing the SVG.
# Needs rsvg-convert (package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../assets/icons"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" pipkorn.svg -o "pipkorn-$size.png"
done
ls -l pipkorn-*.png
