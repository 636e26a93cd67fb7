#!/usr/bin/env bash
# Starts the program under Xvfb with a worked-example question in one theme,
# waits for the answer, checks what the answer block shows and keeps the
# window's screenshot as <out>.png.
#   window_test.sh <program> <dark|light> <out path without extension>
set -euo pipefail
program=$1 theme=$2 out=$3
question="Accumulated value: P = 1000, i = 0.05, t = 10"
rm -f "$out.png" "$out.txt"
TELVOR_WINDOW_TEST="$out" TELVOR_WINDOW_TEST_SECONDS=90 \
  timeout 110 xvfb-run -a -s "-screen 0 1400x900x24" \
  "$program" --theme "$theme" --ask "$question" >"$out.txt" 2>"$out.err" || {
  echo "the program failed"; cat "$out.txt" "$out.err"; exit 1; }
cat "$out.txt"
fail() { echo "FAILED: $1"; exit 1; }
grep -qx "capability: act_accumulated_value" "$out.txt" || fail "the question did not open act_accumulated_value"
grep -qx "outcome: SOLVED" "$out.txt" || fail "the answer is not solved"
# 1000 * 1.05^10 = 1628.894626777442
grep -q "^value: .*1,\?628\.89" "$out.txt" || fail "the accumulated value 1628.89 is not shown"
grep -q "^figures: [1-9][0-9]* (with textures [1-9]" "$out.txt" || fail "no figure was shown"
[ -s "$out.png" ] || fail "no screenshot"
echo "screenshot: $out.png"
