#!/usr/bin/env bash
# The program's icon files: the Windows icon file (icon_export --ico, the Windows programs'
# resource 101) holds the same drawing as the icon theme's PNG files, size by size, as an
# independent reader (ImageMagick) decodes both.
#   icon_files.sh BUILD_FOLDER OUTPUT_FOLDER
set -euo pipefail
build=$1
out=$2
if ! command -v convert >/dev/null || ! command -v compare >/dev/null; then
  echo "skipped: the comparison needs imagemagick (scripts/setup installs it)"
  exit 77
fi
source "$(dirname "$0")/../support/x11_e2e.sh"
rm -rf "$out"
mkdir -p "$out"
ico="$build/install/duvi-dex.ico"
check "the Windows icon file is there" test -s "$ico"
sizes=$(identify -format '%w ' "$ico")
check "it holds 16, 24, 32, 48 and 256 pixels (got $sizes)" test "$sizes" = "16 24 32 48 256 "
index=0
for size in 16 24 32 48 256; do
  convert "$ico[$index]" "PNG32:$out/ico-$size.png"
  index=$((index + 1))
  theme="$build/install/icons/${size}x$size/apps/duvi-dex.png"
  # The theme has no 24-pixel icon; that one is drawn by the same code, checked by its size.
  [ "$size" = 24 ] && continue
  differ=$(compare -metric AE "$out/ico-$size.png" "PNG32:$theme" null: 2>&1 || true)
  check "the $size-pixel image is the theme's icon (pixels that differ: $differ)" test "$differ" = 0
done
finish_checks
