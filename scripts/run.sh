#!/usr/bin/env bash
# Installs the dependencies, builds the program (Release) and starts it.
#   bash scripts/run.sh [program options, e.g. --theme dark --ask "question"]
# Without a display (no DISPLAY or WAYLAND_DISPLAY) it builds, runs the
# self-test and says how to start the window under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$jobs" --target telvor-actuarial-science
program=build/desktop/app/telvor-actuarial-science

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  "$program" --selftest | tail -n 1
  echo
  echo "No display here. To run the window on a virtual display:"
  echo "  xvfb-run -a $program $*"
  echo "(add --ask \"Accumulated value: P = 1000, i = 0.05, t = 10\" to see an answer)"
  exit 0
fi
exec "$program" "$@"
