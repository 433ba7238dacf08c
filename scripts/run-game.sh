#!/usr/bin/env bash
# Installs what is missing, builds, and runs the game on the desktop host.
# Arguments are passed to the host (default: 20 s of game time, then a clean exit).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ $# -eq 0 ]; then set -- --seconds 20; fi
exec "$root/build/desktop/zorvane" --resources "$root/Resources" "$@"
