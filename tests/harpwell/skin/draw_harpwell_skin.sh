#!/bin/sh
# Redraws the module's pictures into resources/HarpwellRes/skin. Needs the built painter
# (cmake --build build --target draw_harpwell_skin) and ImageMagick.
set -e
root=$(cd "$(dirname "$0")/../../.." && pwd)
skin="$root/resources/HarpwellRes/skin"
QT_QPA_PLATFORM=offscreen "$root/build/tests/bin/draw_harpwell_skin" "$skin"
for name in detecting loading repair; do
  convert -delay 5 -loop 0 "$skin/frames/${name}_"*.png "$skin/qt/$name.gif"
done
rm -rf "$skin/frames"
