#!/usr/bin/env bash
# Installs what is missing, builds and starts hx. Without a database server in the settings, hx uses
# a private PostgreSQL cluster in the user's data folder, started here.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
build=${HX_BUILD_DIR:-$top/build}

if [ "$(id -u)" -eq 0 ]; then
  # The server runs as the postgres account, which cannot enter root's home folder.
  data=${HX_DATA_DIR:-/var/lib/hx}
else
  data=${HX_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/hx}
fi
HX_DEFAULT_PGHOST=$("$top/scripts/db-cluster.sh" start "$data/cluster")
export HX_DEFAULT_PGHOST

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build/hx" "$@"
fi
exec "$build/hx" "$@"
