#!/bin/bash
# Shared by run.sh and test.sh: install what is missing, configure once, build.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD="$ROOT/build"

PACKAGES=(build-essential cmake pkg-config ccache
  qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools libqt5svg5-dev
  liblog4cpp5-dev libcurl4-openssl-dev libssl-dev libzip-dev zlib1g-dev zip libarchive-tools
  xvfb xauth imagemagick fonts-dejavu-core fonts-noto-cjk fonts-thai-tlwg
  libimobiledevice-dev libirecovery-1.0-dev libusbmuxd-dev libplist-dev idevicerestore usbmuxd
  valgrind)
# Only bench/compare.sh needs these: the standard tools it times against and its server.
BENCH_PACKAGES=(curl libarchive-tools unzip aria2 nginx)

# rv_install [PACKAGE...]: the given packages, by default the build's and the tests'.
rv_install() {
  local wanted=("$@") missing=()
  (( ${#wanted[@]} )) || wanted=("${PACKAGES[@]}")
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  (( ${#missing[@]} == 0 )) && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [[ $(id -u) -ne 0 ]] && sudo=sudo
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

rv_build() {
  if [[ ! -f "$BUILD/CMakeCache.txt" ]]; then
    cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  cmake --build "$BUILD" -j "$(nproc)"
}
