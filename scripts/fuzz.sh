#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang in build-fuzz/ and runs
# each for SECONDS (default 60), all at once. The committed seeds in
# tests/fuzz/corpus/<target> are copied to a working corpus in build-fuzz/, so
# a run never changes the repository; a crash input lands in
# build-fuzz/crashes/<target>/. Prints the runs of each target; fails when any
# target found a crash. Then the monkey plays the real game in the sanitizer
# tree (build-asan/): ZORVANE_MONKEY_COUNT seeds (default 8; 0 skips it), each
# from fresh data and from deep in the game, ZORVANE_MONKEY_SECONDS of game time
# each (default 600); it fails on a crash, a sanitizer report, a grown scene
# stack, a stalled screen or a damaged save.  Usage: fuzz.sh [seconds]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
jobs="$(nproc 2>/dev/null || echo 8)"
out="$root/build-fuzz"

CC=clang CXX=clang++ cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVANE_FUZZ=ON >/dev/null
cmake --build "$out" --parallel "$jobs"

targets=()
for seeds in "$root"/tests/fuzz/corpus/*/; do
  targets+=("$(basename "$seeds")")
done

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$out/corpus/$t" "$out/crashes/$t"
  cp -n "$root/tests/fuzz/corpus/$t/"* "$out/corpus/$t/"
  "$out/tests/fuzz/$t" -max_total_time="$seconds" -max_len=32768 -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$out/crashes/$t/" "$out/corpus/$t" >"$out/$t.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then result="ok"; else result="CRASH (see $out/$t.log)"; status=1; fi
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$t.log" | tail -1)"
  printf '%-18s %12s runs in %s s  %s\n' "$t" "${runs:-?}" "$seconds" "$result"
done

monkey_seeds="${ZORVANE_MONKEY_COUNT:-8}"
if [ "$monkey_seeds" != "0" ]; then
  bash "$root/scripts/build.sh" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DZORVANE_SANITIZE=ON
  if ZORVANE_TEST=1 ZORVANE_MONKEY_COUNT="$monkey_seeds" ZORVANE_MONKEY_SECONDS="${ZORVANE_MONKEY_SECONDS:-600}" \
      "$root/build-asan/tests/test_shell" --gtest_filter='MonkeyTest.*' >"$out/monkey.log" 2>&1; then
    result="ok"
  else
    result="FAILED (see $out/monkey.log)"; status=1
  fi
  grep '^\[ monkey' "$out/monkey.log" || true
  printf '%-18s %s\n' "monkey" "$result"
fi
exit $status
