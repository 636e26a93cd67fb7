#!/usr/bin/env bash
# Installs every build and test dependency from Debian 12 packages, and
# generates the de_DE.UTF-8 locale that the decimal-comma tests run under.
# Safe to run again: it only calls apt-get when something is missing, and
# localedef when the locale is not there yet.
set -euo pipefail

packages=(
  cmake g++ pkg-config ninja-build python3 locales
  libgmp-dev libmpfr-dev libpcre2-dev libicu-dev rapidjson-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  librsvg2-dev libcairo2-dev libfontconfig-dev fonts-dejavu-core fonts-dejavu-extra
  libimgui-dev libglfw3-dev libgl-dev xvfb xauth libgl1-mesa-dri
  clang-15 libfuzzer-15-dev
)

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -ne 0 ]; then
  "${as_root[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# 'locale -a' writes de_DE.UTF-8 as de_DE.utf8. Its list is taken whole
# first: under pipefail, grep -q stopping early could fail the pipe.
has_de_locale() {
  local names
  names=$(locale -a 2>/dev/null || true)
  grep -qixE 'de_DE\.utf-?8' <<<"$names"
}
if ! has_de_locale; then
  "${as_root[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8 || true
  has_de_locale ||
    echo "setup-debian: could not generate de_DE.UTF-8; the decimal-comma tests will skip" >&2
fi
