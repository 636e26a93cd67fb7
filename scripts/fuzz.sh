#!/usr/bin/env bash
# Builds the libFuzzer targets (clang-15, ASan + UBSan) and runs
# each on its seeds (fuzz/corpus/<target>/, which also holds the kept
# regression inputs) with its dictionary. Fails when any target finds a crash,
# a hang, a leak or a sanitizer report; the input is left in
# <build>/findings/<target>/ and the log in <build>/logs/<target>.log.
#
#   bash scripts/fuzz.sh                 every target for FUZZ_SECONDS (60) each
#   bash scripts/fuzz.sh --release       every target for FUZZ_RUNS (10 million) executions
#   bash scripts/fuzz.sh regex_fuzz ...  only the named targets
#
# FUZZ_JOBS targets run at once (default: the number of processors). In the
# release mode each target may run as FUZZ_WORKERS processes (default 1) that
# share its corpus and split its FUZZ_RUNS between them; the line of a target
# gives the sum of their executions. The corpus grown by a run stays in
# <build>/corpus/<target>/ and is taken up by the next run.
#
# The timed run uses the targets of the sanitizer build (build-sanitize/,
# built with the test suite, unoptimised); the release run builds them alone
# at -O1 in build-fuzz/, where they run about twice as fast.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh

mode=time
targets=()
for arg in "$@"; do
  case "$arg" in
    --release) mode=runs ;;
    -*) echo "fuzz.sh: unknown option $arg" >&2; exit 2 ;;
    *) targets+=("$arg") ;;
  esac
done

jobs=${FUZZ_JOBS:-$(nproc 2>/dev/null || echo 2)}
seconds=${FUZZ_SECONDS:-60}
runs=${FUZZ_RUNS:-10000000}
workers=${FUZZ_WORKERS:-1}
if [ "$mode" = runs ]; then
  dir=build-fuzz
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
    -DCMAKE_CXX_COMPILER=clang++-15 -DQV_FUZZ=ON >/dev/null
else
  source scripts/sanitizer_build.sh
  dir=$sanitizer_dir
  configure_sanitizer_build >/dev/null
fi
cmake --build "$dir" --target fuzz_targets -j "$(nproc 2>/dev/null || echo 2)"

if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

# The dictionary of each target.
dict_of() {
  case "$1" in
    engine_compute_fuzz | engine_figures_fuzz | model_data_fuzz | json_readers_fuzz | manifest_fuzz | \
      catalogue_index_fuzz) echo json ;;
    engine_ask_fuzz | engine_search_fuzz) echo question ;;
    py_format_fuzz) echo format ;;
    unit_text_fuzz) echo units ;;
    regex_fuzz) echo regex ;;
    *) echo text_readers ;;
  esac
}

# A hang is an input that takes longer than a minute; the engine's
# work limits stop every solve far sooner, even under the sanitizers.
# The sanitizers find llvm-symbolizer on the path to name the frames of a report.
export PATH=/usr/lib/llvm-15/bin:$PATH
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan_suppressions.txt:print_suppressions=0}

# One libFuzzer process of a target; the first worker logs to <target>.log,
# worker i > 0 to <target>.i.log.
run_worker() {
  local target=$1 worker=$2 limit log="$dir/logs/$1.log"
  [ "$worker" -eq 0 ] || log="$dir/logs/$target.$worker.log"
  if [ "$mode" = runs ]; then limit=(-runs="$(((runs + workers - 1) / workers))"); else limit=(-max_total_time="$seconds"); fi
  "$dir/fuzz/$target" "${limit[@]}" -timeout=60 -rss_limit_mb=2560 -print_final_stats=1 \
    -dict="fuzz/dict/$(dict_of "$target").dict" -artifact_prefix="$dir/findings/$target/" \
    "$dir/corpus/$target" "fuzz/corpus/$target" >"$log" 2>&1
}

# Every worker of a target; fails when any of them does.
run_target() {
  local target=$1 count=1 w status=0 pids=()
  [ "$mode" = runs ] && count=$workers
  mkdir -p "$dir/corpus/$target" "$dir/findings/$target" "$dir/logs"
  rm -f "$dir/logs/$target".*.log
  for ((w = 0; w < count; w++)); do
    run_worker "$target" "$w" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || status=$?; done
  return "$status"
}

# One line per target: its executions, coverage and features, or its finding.
report() {
  local target=$1 status=$2 log="$dir/logs/$1.log" execs line
  execs=$(cat "$dir/logs/$target".*log | grep -o 'stat::number_of_executed_units: *[0-9]*' |
    grep -o '[0-9]*$' | awk '{ s += $1 } END { if (NR) print s }' || true)
  line=$(grep -E '^#[0-9]+' "$log" | tail -1 | grep -oE 'cov: [0-9]+ ft: [0-9]+' || true)
  if [ "$status" -eq 0 ]; then
    printf '%-24s ok       execs %-10s %s\n' "$target" "${execs:-?}" "$line"
  else
    printf '%-24s FAILED   (status %s) see %s and %s/findings/%s/\n' "$target" "$status" "$log" "$dir" "$target"
    cat "$dir/logs/$target".*log | grep -m3 -E 'ERROR:|runtime error:|SUMMARY:|Test unit written' | sed 's/^/    /' || true
  fi
}

declare -A pid_target=()
failed=0
wait_one() {
  local pid status=0
  wait -n -p pid "${!pid_target[@]}" || status=$?
  report "${pid_target[$pid]}" "$status"
  [ "$status" -eq 0 ] || failed=1
  unset "pid_target[$pid]"
}

for target in "${targets[@]}"; do
  [ -x "$dir/fuzz/$target" ] || { echo "fuzz.sh: no target $target" >&2; exit 2; }
  while [ ${#pid_target[@]} -ge "$jobs" ]; do wait_one; done
  run_target "$target" &
  pid_target[$!]=$target
done
while [ ${#pid_target[@]} -gt 0 ]; do wait_one; done

if [ "$failed" -ne 0 ]; then
  echo "fuzz.sh: findings above; keep each input in fuzz/corpus/<target>/ once it is fixed" >&2
  exit 1
fi
echo "fuzz.sh: every target ran clean"
