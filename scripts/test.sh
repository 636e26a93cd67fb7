#!/usr/bin/env bash
# Installs the dependencies, builds everything and runs the whole test suite.
#   bash scripts/test.sh            release build in build/
#   QV_SANITIZE=ON bash scripts/test.sh   ASan + UBSan build in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh

jobs=$(nproc 2>/dev/null || echo 2)
if [ "${QV_SANITIZE:-OFF}" = "ON" ]; then
  dir=build-sanitize; type=Debug
else
  dir=build; type=Release
fi
# Each test program runs as a few shards of its cases rather than one process
# per case (QV_TEST_SHARDS=0 lists every case on its own).
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DQV_SANITIZE="${QV_SANITIZE:-OFF}" \
  -DQV_TEST_SHARDS="${QV_TEST_SHARDS:-8}"
cmake --build "$dir" -j "$jobs"
ctest --test-dir "$dir" --output-on-failure -j "$jobs"
# The program checks itself: every capability, question and formula. (The
# leak check passes over the font and SVG libraries' process-long state.)
LSAN_OPTIONS="suppressions=$PWD/desktop/tests/lsan_suppressions.txt:print_suppressions=0" \
  "$dir/desktop/app/telvor-actuarial-science" --selftest
