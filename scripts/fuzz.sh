#!/usr/bin/env bash
# Builds the fuzz targets of the readers of outside input (the batch line readers, the lab readers, the take-over's
# export files and dBase and Paradox tables, the online services' SOAP answers, the insurer's B2B answers and the
# SMS gateway's replies) with clang (libFuzzer, address and undefined-behaviour sanitizers) in their own build
# folder and runs each over its corpus for a few seconds.
#   HX_FUZZ_SECONDS  seconds per target (3)
#   HX_FUZZ_RUNS     inputs per target instead of a time (for a long run: 1000000)
#   HX_FUZZ_TARGETS  the targets to run, blank between them (all that were built)
#   HX_FUZZ_DIR      build folder (build-fuzz beside the checkout's build folder)
# The corpus of each target grows in the build folder from run to run; a crash leaves its input there and
# fails the script.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${HX_FUZZ_DIR:-${HX_BUILD_DIR:-$top/build}-fuzz}
seconds=${HX_FUZZ_SECONDS:-3}
runs=${HX_FUZZ_RUNS:-}
if [ -n "$runs" ]; then
  limit=(-runs="$runs")
  label="$runs inputs"
else
  limit=(-max_total_time="$seconds")
  label="${seconds} s"
fi
command -v clang++ >/dev/null || { echo "fuzz: clang++ not found" >&2; exit 1; }
export CCACHE_BASEDIR="$top"
export CCACHE_NOHASHDIR=1
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHX_BUILD_FUZZ=ON \
    -DHX_BUILD_TESTS=OFF -DHX_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j "${HX_JOBS:-$(nproc)}" --target hx_fuzz
failed=0
count=0
for target in "$build"/fuzz/fuzz_*; do
  name=$(basename "$target")
  if [ -n "${HX_FUZZ_TARGETS:-}" ] && [[ " $HX_FUZZ_TARGETS " != *" $name "* ]]; then
    continue
  fi
  corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  # A target's seeds (valid files of its kind) stand in the source tree beside its harness.
  seeds=()
  for s in "$top"/src/*/fuzz/seeds/"$name" "$top"/src/*/*/fuzz/seeds/"$name"; do
    [ -d "$s" ] && seeds+=("$s")
  done
  count=$((count + 1))
  if ! (cd "$build/fuzz-corpus" && "$target" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "$corpus" "${seeds[@]}" >"$corpus.log" 2>&1); then
    echo "fuzz: $name failed; its log: $corpus.log" >&2
    tail -n 30 "$corpus.log" >&2
    failed=$((failed + 1))
  fi
done
[ "$count" -gt 0 ] || { echo "fuzz: no fuzz targets were built" >&2; exit 1; }
echo "fuzz: $count targets ran $label each, $failed of them found a fault"
[ "$failed" -eq 0 ]
