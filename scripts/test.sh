#!/usr/bin/env bash
# Installs the dependencies, builds everything and runs the whole test suite.
#   bash scripts/test.sh                  release build in build/
#   QV_SANITIZE=ON bash scripts/test.sh   ASan + UBSan build (clang) in build-sanitize/,
#                                         which also holds the fuzz targets
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh

jobs=$(nproc 2>/dev/null || echo 2)
# Each test program runs as a few shards of its cases rather than one process
# per case (QV_TEST_SHARDS=0 lists every case on its own).
shards=-DQV_TEST_SHARDS="${QV_TEST_SHARDS:-8}"
if [ "${QV_SANITIZE:-OFF}" = "ON" ]; then
  source scripts/sanitizer_build.sh
  dir=$sanitizer_dir
  # The sanitizers name the frames of a report through llvm-symbolizer.
  export PATH=/usr/lib/llvm-15/bin:$PATH
  configure_sanitizer_build "$shards"
else
  dir=build
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$shards"
fi
cmake --build "$dir" -j "$jobs"
ctest --test-dir "$dir" --output-on-failure -j "$jobs"
# The program checks itself: every capability, question and formula. (The
# leak check passes over the font and SVG libraries' process-long state.)
LSAN_OPTIONS="suppressions=$PWD/desktop/tests/lsan_suppressions.txt:print_suppressions=0" \
  "$dir/desktop/app/telvor-actuarial-science" --selftest
