#!/usr/bin/env bash
# Starts the program under Xvfb with a worked-example question in one theme,
# waits for the answer, checks what the answer block shows and keeps the
# window's screenshot as <out>.png. Given a size (such as 760x520), the
# window takes that inner size and the page is scrolled to its figures.
# The scene long-value asks instead for a value of 31 numbers, scrolls to
# the end of the form and holds the pointer over the value, so that the
# form's footer and the value's hover text show. The scene settle asks for
# a perpetuity, whose answer brings the page's scrollbar, and lets the
# window wait for events as in use: the last frame before it sleeps must
# show what one more frame shows.
#   window_test.sh <program> <dark|light> <out path without extension> [size] [long-value|settle]
set -euo pipefail
program=$1 theme=$2 out=$3 size=${4:-} scene=${5:-}
question="Accumulated value: P = 1000, i = 0.05, t = 10"
rm -f "$out.png" "$out-redrawn.png" "$out.txt"
if [ -n "$size" ]; then export TELVOR_WINDOW_TEST_SIZE="$size" TELVOR_WINDOW_TEST_SCROLL=end; fi
if [ "$scene" = long-value ]; then
  question="Panjer recursion, compound Poisson: lam = 2, f = [0, 0.5, 0.3, 0.2], smax = 30"
  # where, at 760x520, the form's buttons and the first lines of g show
  export TELVOR_WINDOW_TEST_SCROLL=700 TELVOR_WINDOW_TEST_POINTER=450,420
elif [ "$scene" = settle ]; then
  question="Perpetuity: i = 0.05"
  export TELVOR_WINDOW_TEST_SETTLE=1
fi
TELVOR_WINDOW_TEST="$out" TELVOR_WINDOW_TEST_SECONDS=90 \
  timeout 110 xvfb-run -a -s "-screen 0 1400x900x24" \
  "$program" --theme "$theme" --ask "$question" >"$out.txt" 2>"$out.err" || {
  echo "the program failed"; cat "$out.txt" "$out.err"; exit 1; }
cat "$out.txt"
fail() { echo "FAILED: $1"; exit 1; }
grep -qx "outcome: SOLVED" "$out.txt" || fail "the answer is not solved"
if [ "$scene" = long-value ]; then
  grep -qx "capability: act_panjer_poisson" "$out.txt" || fail "the question did not open act_panjer_poisson"
  # g_0 = e^-2 = 0.1353352832366127, then 30 more
  grep -q "^value: g = \[0\.135335, 0\.135335, \([^,]*, \)\{28\}[^,]*\]$" "$out.txt" || fail "g is not 31 numbers"
  hover=$(sed -n 's/^hover_text: \([0-9]*\)x[0-9]* at \(-\?[0-9]*\),.*/\1 \2/p' "$out.txt")
  [ -n "$hover" ] || fail "no hover text was shown"
  read -r hover_width hover_left <<<"$hover"
  [ "$hover_left" -ge 0 ] && [ $((hover_left + hover_width)) -le "${size%x*}" ] || fail "the hover text runs out of the window"
elif [ "$scene" = settle ]; then
  grep -qx "capability: act_perpetuity" "$out.txt" || fail "the question did not open act_perpetuity"
  grep -qx "value: a_inf = 20" "$out.txt" || fail "the perpetuity's value 1/0.05 = 20 is not shown"
  grep -qx "settled: yes" "$out.txt" || fail "the window went to sleep before its frame settled (see $out-redrawn.png)"
else
  grep -qx "capability: act_accumulated_value" "$out.txt" || fail "the question did not open act_accumulated_value"
  # 1000 * 1.05^10 = 1628.894626777442
  grep -q "^value: .*1,\?628\.89" "$out.txt" || fail "the accumulated value 1628.89 is not shown"
fi
grep -q "^figures: [1-9][0-9]* (with textures [1-9]" "$out.txt" || fail "no figure was shown"
[ -s "$out.png" ] || fail "no screenshot"
if [ -n "$size" ]; then
  # a PNG's width and height: two big-endian words from byte 16
  shot=$(od -An -tu4 --endian=big -j16 -N8 "$out.png" | awk '{print $1 "x" $2}')
  [ "$shot" = "$size" ] || fail "the window is $shot, not $size"
fi
echo "screenshot: $out.png"
