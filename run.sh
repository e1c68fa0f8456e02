#!/bin/bash
# Install what is missing, build, and start Restovane from the program folder.
# --harpwell-demo: first start the local stand-in of the download service and point the staged
# configuration at it and at the damaged media-manager scenario (undone by the next build).
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
demo=0
if [[ "${1:-}" == "--harpwell-demo" ]]; then
  demo=1
  shift
fi
rv_install
rv_build
cd "$BUILD/stage"
if (( demo )); then
  ./harpwelldemo > harpwelldemo.log 2>&1 &
  service=$!
  trap 'kill "$service" 2>/dev/null || true' EXIT
  for _ in $(seq 50); do
    grep -q "serving" harpwelldemo.log && break
    kill -0 "$service" 2>/dev/null || { cat harpwelldemo.log; exit 1; }
    sleep 0.1
  done
  ./Restovane "$@"
  exit $?
fi
exec ./Restovane "$@"
