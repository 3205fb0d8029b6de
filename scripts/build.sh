#!/usr/bin/env bash
# Configures (first time) and builds HX into build/ (or HX_BUILD_DIR).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${HX_BUILD_DIR:-$top/build}
export CCACHE_BASEDIR="$top"
export CCACHE_NOHASHDIR=1
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${HX_BUILD_TYPE:-RelWithDebInfo} >/dev/null
fi
jobs=${HX_JOBS:-$(nproc)}
cmake --build "$build" -j "$jobs"
