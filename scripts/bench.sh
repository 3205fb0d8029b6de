#!/usr/bin/env bash
# Builds and runs the benchmarks (all of them, or those named): scripts/bench.sh [bench_values ...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build.sh"
build=${HX_BUILD_DIR:-$top/build}
cd "$build/bench"
names=("$@")
[ ${#names[@]} -gt 0 ] || mapfile -t names < <(ls bench_* 2>/dev/null)
for b in "${names[@]}"; do
  echo "== $b"
  "./$b" --benchmark_min_time=0.2
done
