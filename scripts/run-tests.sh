#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: in a normal build
# (optimised, assertions on; the JNI suite runs here) and in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer; then runs every fuzz target
# for a short while, so that a crash they find fails the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc 2>/dev/null || echo 8)"
bash "$root/scripts/install-deps.sh"

status=0
bash "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVANE_ASSERTIONS=ON
( cd "$root/build" && ctest --output-on-failure --timeout 300 -j "$jobs" ) || status=1

bash "$root/scripts/build.sh" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DZORVANE_SANITIZE=ON
( cd "$root/build-asan" &&
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure --timeout 300 -j "$jobs" ) || status=1

bash "$root/scripts/fuzz.sh" "${ZORVANE_FUZZ_SECONDS:-20}" || status=1

if [ $status -ne 0 ]; then echo "tests failed"; fi
exit $status
