#!/bin/bash
# Install what is missing, build, and run every test through CTest.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
rv_install
rv_build
cd "$BUILD"
ctest --output-on-failure -j "$(nproc)" "$@"
