#!/usr/bin/env bash
# Installs every build and test dependency from Debian 12 packages.
# Safe to run again: it only calls apt-get when something is missing.
set -euo pipefail

packages=(
  cmake g++ pkg-config ninja-build python3
  libgmp-dev libmpfr-dev libpcre2-dev libicu-dev rapidjson-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  librsvg2-dev libcairo2-dev libfontconfig-dev fonts-dejavu-core fonts-dejavu-extra
  libimgui-dev libglfw3-dev libgl-dev xvfb xauth libgl1-mesa-dri
  clang-15 libfuzzer-15-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
