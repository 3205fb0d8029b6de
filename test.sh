#!/usr/bin/env bash
# Installs what is missing, builds, starts a throw-away PostgreSQL cluster and runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
build=${HX_BUILD_DIR:-$top/build}
# No source includes a header of a library its target does not link, nor one of a later module.
python3 "$top/scripts/check-includes.py" "$build"

# The template is built through every upgrade step: without the upgrade tool the run fails here.
tool="$build/hx-dbinit"
if [ ! -x "$tool" ]; then
  echo "test.sh: $tool was not built; the test template needs it" >&2
  exit 1
fi

state=$(mktemp -d "${TMPDIR:-/tmp}/hx-test.XXXXXX")/pgtest.state
unset HX_TEST_PGHOST
# The clean-up runs without the variable that tells the cluster script a cluster is reused, or it would
# leave this run's cluster running.
trap 'env -u HX_TEST_PGHOST "$top/scripts/pg-test-cluster.sh" stop "$state"; rm -rf "$(dirname "$state")"' EXIT
HX_TEST_PGHOST=$("$top/scripts/pg-test-cluster.sh" start "$state" "$tool")
export HX_TEST_PGHOST

export QT_QPA_PLATFORM=offscreen
cd "$build"
# A pattern that matches no module fails instead of passing on no tests at all.
ctest --output-on-failure --no-tests=error -j "${HX_TEST_JOBS:-$(nproc)}" "$@"
# The batch line readers fuzzed for a few seconds each, where clang is there (the whole run only).
if [ $# -eq 0 ] && command -v clang++ >/dev/null; then
  "$top/scripts/fuzz.sh"
fi
