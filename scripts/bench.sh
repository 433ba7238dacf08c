#!/usr/bin/env bash
# Installs what is missing, builds a Release tree (build-release), runs every
# benchmark program and prints one table: each figure beside its reference or
# target and the ratio. Extra arguments go to every benchmark program.
# Timings on a busy machine are noisy; the table prefers minima where it has them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"

tree="$root/build-release"
bash "$root/scripts/build.sh" "$tree" -DCMAKE_BUILD_TYPE=Release -DZORVANE_TESTS=OFF

out="$tree/bench-results"
rm -rf "$out"
mkdir -p "$out"
status=0
for program in "$tree"/bench/bench_*; do
  [ -x "$program" ] || continue
  name="$(basename "$program")"
  echo "running $name"
  if ! "$program" --benchmark_out="$out/$name.json" --benchmark_out_format=json "$@" >"$out/$name.log" 2>&1; then
    echo "$name failed; see $out/$name.log"
    status=1
  fi
done

python3 "$root/scripts/bench_table.py" "$out"
exit $status
