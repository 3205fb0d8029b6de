#!/usr/bin/env bash
# Configures (first time) and builds HX into build/ (or HX_BUILD_DIR): every target, or the targets named
# (scripts/build.sh hx builds only the program).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${HX_BUILD_DIR:-$top/build}
export CCACHE_BASEDIR="$top"
export CCACHE_NOHASHDIR=1
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${HX_BUILD_TYPE:-RelWithDebInfo} >/dev/null
fi
jobs=${HX_JOBS:-$(nproc)}
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build" -j "$jobs" "${targets[@]}"
