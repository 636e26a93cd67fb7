#!/usr/bin/env bash
# Builds the tests that call the engine from several threads with
# ThreadSanitizer (clang-15, build-tsan/) and runs them; any race report
# fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh

# Compiled without optimisation, which builds a third faster; the threaded
# tests are short.
dir=build-tsan
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -gline-tables-only -DNDEBUG" \
  -DCMAKE_CXX_COMPILER=clang++-15 -DQV_TSAN=ON >/dev/null
cmake --build "$dir" --target threaded_entries_tsan_tests -j "$(nproc 2>/dev/null || echo 2)"
TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tsan/tsan_suppressions.txt" \
  "$dir/tsan/threaded_entries_tsan_tests"
