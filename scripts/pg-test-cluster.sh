#!/usr/bin/env bash
# The throw-away PostgreSQL cluster of one test run, with the template database that suites clone.
#   pg-test-cluster.sh start STATEFILE [TEMPLATE_TOOL]   prints the socket folder, also written to STATEFILE;
#     TEMPLATE_TOOL (hx-dbinit) builds the template through every upgrade step, and one named that is not there
#     is refused; without it the template holds db/schema alone
#   pg-test-cluster.sh stop STATEFILE
# When HX_TEST_PGHOST is set, a cluster of an outer run (./test.sh) is in use and nothing is done.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cmd=${1:-}; state=${2:-}
[ -n "$cmd" ] && [ -n "$state" ] || { echo "usage: $0 start|stop STATEFILE [TEMPLATE_TOOL]" >&2; exit 2; }

if [ -n "${HX_TEST_PGHOST:-}" ]; then
  [ "$cmd" = start ] && echo "$HX_TEST_PGHOST"
  exit 0
fi

case "$cmd" in
  start)
    tool=${3:-}
    # A tool named but missing would leave a template of the first step alone, without the later upgrade
    # steps, on which tests and benchmarks fail far from the cause (or pass over the wrong structure).
    if [ -n "$tool" ] && { [ ! -f "$tool" ] || [ ! -x "$tool" ]; }; then
      echo "$0: the upgrade tool '$tool' does not exist or is not executable; build it first (scripts/build.sh hx-dbinit)" >&2
      exit 1
    fi
    dir=$(mktemp -d "${TMPDIR:-/tmp}/hx-pgtest.XXXXXX")
    # The folder is known to the clean-up before anything can fail.
    mkdir -p "$(dirname "$state")"
    printf '\n%s\n' "$dir" >"$state"
    # Test data need not survive a crash of the machine; tests count the statements the server ran.
    sock=$(HX_PG_FSYNC=off HX_PG_PRELOAD=pg_stat_statements "$here/db-cluster.sh" start "$dir")
    psql -h "$sock" -d postgres -qAt -v ON_ERROR_STOP=1 -c "create database hx_template" >/dev/null
    if [ -n "$tool" ]; then
      "$tool" --host "$sock" --database hx_template
    else
      # Without the program's own upgrade runner (none named), the base schema files are loaded as they stand:
      # the first step of the structure only.
      psql -h "$sock" -d postgres -qAt -v ON_ERROR_STOP=1 -c \
        "do \$\$ begin if not exists (select from pg_roles where rolname = 'hx_user') then create role hx_user nologin; end if; end \$\$" >/dev/null
      for f in "$here"/../db/schema/*.sql; do
        [ -f "$f" ] || continue
        psql -h "$sock" -d hx_template -q -v ON_ERROR_STOP=1 -1 -f "$f" >/dev/null
      done
    fi
    psql -h "$sock" -d postgres -qAt -v ON_ERROR_STOP=1 \
      -c "update pg_database set datistemplate = true where datname = 'hx_template'" >/dev/null
    printf '%s\n%s\n' "$sock" "$dir" >"$state"
    echo "$sock"
    ;;
  stop)
    [ -f "$state" ] || exit 0
    dir=$(sed -n 2p "$state")
    if [ -n "$dir" ] && [ -d "$dir" ]; then
      "$here/db-cluster.sh" stop "$dir" || true
      rm -rf "$dir"
    fi
    rm -f "$state"
    ;;
  *) echo "usage: $0 start|stop STATEFILE [TEMPLATE_TOOL]" >&2; exit 2 ;;
esac
