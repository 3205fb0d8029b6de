#!/usr/bin/env bash
# Builds the benchmarks in a Release build of their own (build-release/, or HX_BENCH_BUILD_DIR) and measures them
# (all of them, or those named): scripts/bench.sh [bench_values ...]. The tests run each once on a small data
# set (HX_BENCH_SMOKE=1) in the test build; the figures that count come from here.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${HX_BENCH_BUILD_DIR:-$top/build-release}
HX_BUILD_DIR="$build" HX_BUILD_TYPE=Release "$top/scripts/build.sh"
typ=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
if [ "$typ" != Release ]; then
  echo "bench.sh: $build is a $typ build; measure in a Release one (HX_BENCH_BUILD_DIR)" >&2
  exit 1
fi
unset HX_BENCH_SMOKE
cd "$build/bench"
names=("$@")
# The bare programs of the start benchmark are started by it, not measured on their own.
[ ${#names[@]} -gt 0 ] ||
  mapfile -t names < <(find . -maxdepth 1 -type f -executable -name 'bench_*' ! -name 'bench_bare_*' -printf '%f\n' | sort)
for b in "${names[@]}"; do
  echo "== $b"
  "./$b" --benchmark_min_time=0.2
done
