#!/bin/bash
# Install what is missing, build, and start Restovane from the program folder.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
rv_install
rv_build
cd "$BUILD/stage"
exec ./Restovane "$@"
