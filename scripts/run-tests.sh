#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: in a normal build
# (optimised, assertions on; the JNI suite runs here) and in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer; runs the tests of the
# threaded code (the file writer, the HTTP client and their users) under
# ThreadSanitizer, without the JVM; then runs every fuzz target for a short
# while, so that a crash they find fails the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc 2>/dev/null || echo 8)"
bash "$root/scripts/install-deps.sh"

status=0
bash "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVANE_ASSERTIONS=ON
( cd "$root/build" && ctest --output-on-failure --timeout 300 -j "$jobs" ) || status=1

# The host's pictures without a display: three non-blank 1280 x 720 PNGs and status 0.
pictures="$(mktemp -d)"
( env -u DISPLAY -u WAYLAND_DISPLAY "$root/build/desktop/zorvane" --resources "$root/Resources" \
    --data "$pictures/data" --seconds 6 --screenshots "$pictures/shots" --every 2 >"$pictures/host.log" 2>&1 &&
  python3 "$root/tools/check_pictures.py" "$pictures/shots" 3 1280 720 ) ||
  { echo "host pictures failed:"; tail -20 "$pictures/host.log"; status=1; }
rm -rf "$pictures"

bash "$root/scripts/build.sh" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DZORVANE_SANITIZE=ON
( cd "$root/build-asan" &&
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure --timeout 300 -j "$jobs" ) || status=1

# Only the test programs of the threaded code are built in this tree: the whole
# net layer, the writer, the HTTP client and the writer's users on the game side.
cmake -S "$root" -B "$root/build-tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVANE_TSAN=ON >/dev/null
cmake --build "$root/build-tsan" --parallel "$jobs" --target test_platform test_net test_foundation test_shell
( cd "$root/build-tsan" &&
  export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/tests/tsan.supp" &&
  ctest --output-on-failure --timeout 300 -j "$jobs" -L '^net$' &&
  ctest --output-on-failure --timeout 300 -j "$jobs" \
    -R '^(FileWriterTest|HttpClientTest|UserSettingTest|ZorvaneGameTest|AppDelegateTest)\.' ) || status=1

# The test suites above ran the short monkey; the long one is fuzz.sh's own.
ZORVANE_MONKEY_COUNT=0 bash "$root/scripts/fuzz.sh" "${ZORVANE_FUZZ_SECONDS:-20}" || status=1

if [ $status -ne 0 ]; then echo "tests failed"; fi
exit $status
