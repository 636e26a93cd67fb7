#!/usr/bin/env bash
# Starts the program under Xvfb with a worked-example question in one theme,
# waits for the answer, checks what the answer block shows and keeps the
# window's screenshot as <out>.png. Given a size (such as 760x520), the
# window takes that inner size and the page is scrolled to its figures.
#   window_test.sh <program> <dark|light> <out path without extension> [size]
set -euo pipefail
program=$1 theme=$2 out=$3 size=${4:-}
question="Accumulated value: P = 1000, i = 0.05, t = 10"
rm -f "$out.png" "$out.txt"
if [ -n "$size" ]; then export TELVOR_WINDOW_TEST_SIZE="$size" TELVOR_WINDOW_TEST_SCROLL=end; fi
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
if [ -n "$size" ]; then
  # a PNG's width and height: two big-endian words from byte 16
  shot=$(od -An -tu4 --endian=big -j16 -N8 "$out.png" | awk '{print $1 "x" $2}')
  [ "$shot" = "$size" ] || fail "the window is $shot, not $size"
fi
echo "screenshot: $out.png"
