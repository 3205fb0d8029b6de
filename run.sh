#!/usr/bin/env bash
# Installs what is missing, builds the program and starts hx. Without a database server in the settings,
# hx uses a private PostgreSQL cluster in the user's data folder: started here, and stopped when the last
# hx started by this script ends. `./run.sh stop` stops it at once.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
build=${HX_BUILD_DIR:-$top/build}

if [ "$(id -u)" -eq 0 ]; then
  # The server runs as the postgres account, which cannot enter root's home folder.
  data=${HX_DATA_DIR:-/var/lib/hx}
else
  data=${HX_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/hx}
fi
cluster="$data/cluster"

if [ "${1:-}" = stop ]; then
  [ -d "$cluster" ] && "$top/scripts/db-cluster.sh" stop "$cluster"
  exit 0
fi

"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" hx

# A start outside a desktop session has no runtime folder in its environment; the program gets the one the
# toolkit would fall back to, without the toolkit's warning about it.
if runtime=$("$top/scripts/runtime-dir.sh") && [ -n "$runtime" ]; then
  export XDG_RUNTIME_DIR=$runtime
fi

# Every running copy holds the shared lock; the one that ends last gets it alone and stops the cluster.
# Starting and stopping take the control lock, so that a copy starting now is never left without it.
mkdir -p "$data"
exec 8>"$data/instances.lock" 9>"$data/control.lock"
flock 9
flock -s 8
# The server and the program must not inherit the locks, or a server would hold them for ever.
HX_DEFAULT_PGHOST=$("$top/scripts/db-cluster.sh" start "$cluster" 8>&- 9>&-)
export HX_DEFAULT_PGHOST
flock -u 9

stop_when_last() {
  flock 9
  flock -u 8
  if flock -n -x 8; then
    "$top/scripts/db-cluster.sh" stop "$cluster" 8>&- 9>&- || true
  fi
  flock -u 9
}
trap stop_when_last EXIT

status=0
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  xvfb-run -a -s "-screen 0 1366x768x24" "$build/hx" "$@" 8>&- 9>&- || status=$?
else
  "$build/hx" "$@" 8>&- 9>&- || status=$?
fi
exit "$status"
