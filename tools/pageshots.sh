#!/bin/bash
# Builds the screenshot tool and renders the home page, the firmware list, the fixing page, a
# guide and a result page in every offered language into docs/screenshots/<Language>/<page>.png.
# Arguments, if any, name the languages (default: all offered).
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"
rv_install
if [[ ! -f "$BUILD/CMakeCache.txt" ]]; then
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
# The tool with the staged skin and translations it renders with.
cmake --build "$BUILD" --target rv_pageshots -j3
OUT="$ROOT/docs/screenshots"
mkdir -p "$OUT"
QT_QPA_PLATFORM=offscreen RV_STAGE_DIR="$BUILD/stage" RV_SOURCE_DIR="$ROOT" \
  "$BUILD/tests/bin/rv_pageshots" "$OUT" "$@"
echo "Screenshots in $OUT"
