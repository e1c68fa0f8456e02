#!/bin/bash
# Builds the screenshot tool and renders the home page, the firmware list, the download panel of a
# package on disk, the fixing page, a guide (its device list open too), a result page and the title
# bar in every offered language into docs/screenshots/<Language>/<page>.png.
# Arguments, if any, name the languages (default: all offered).
# The firmware list shows its download folder: where the machine allows a user and mount
# namespace, the tool runs in one with an empty /home of its own, so the list shows the folder a
# user would have ("/home/user/Downloads/Firmware files/") and nothing of the real /home is touched.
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
run=(env QT_QPA_PLATFORM=offscreen RV_STAGE_DIR="$BUILD/stage" RV_SOURCE_DIR="$ROOT"
  "$BUILD/tests/bin/rv_pageshots" "$OUT" "$@")
under_home() { [[ $(realpath -m "$1")/ == /home/* ]]; }
isolate=(unshare --user --map-root-user --mount)
if ! under_home "$ROOT" && ! under_home "$BUILD" && ! under_home "$OUT" \
   && "${isolate[@]}" sh -c 'mount -t tmpfs none /home' 2>/dev/null; then
  # A private, empty /home for the tool alone; it goes when the tool ends.
  "${isolate[@]}" sh -c 'mount -t tmpfs none /home && mkdir -p "/home/user/Downloads" &&
    HOME=/home/user RV_PAGESHOTS_DOWNLOADS="/home/user/Downloads/Firmware files" exec "$@"' sh "${run[@]}"
else
  echo "Note: no private /home here; the firmware list shows the tool's temporary folder."
  "${run[@]}"
fi
echo "Screenshots in $OUT"
