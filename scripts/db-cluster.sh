#!/usr/bin/env bash
# A private PostgreSQL cluster in one folder, reachable only through a Unix socket in that folder.
#   db-cluster.sh start DIR    creates the cluster on first use, starts it, prints the socket folder
#   db-cluster.sh stop DIR
#   db-cluster.sh status DIR   exit 0 and the socket folder when running
# The cluster sorts text the Czech way (ICU cs-CZ), so "Cheb" comes before "Chrudim" and both after "Hradec".
set -euo pipefail

usage() { echo "usage: $0 start|stop|status DIR" >&2; exit 2; }
[ $# -eq 2 ] || usage
cmd=$1
dir=$(mkdir -p "$2" && cd "$2" && pwd)
data="$dir/data"
sock="$dir/socket"
log="$dir/server.log"

pgbin=${HX_PGBIN:-}
if [ -z "$pgbin" ]; then
  for v in 17 16 15; do
    if [ -x "/usr/lib/postgresql/$v/bin/pg_ctl" ]; then pgbin="/usr/lib/postgresql/$v/bin"; break; fi
  done
fi
[ -n "$pgbin" ] || { echo "db-cluster: PostgreSQL server binaries not found (run scripts/install-deps.sh)" >&2; exit 1; }

# PostgreSQL refuses to run as root; root runs it as the postgres system account.
client_user=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
  server_user=postgres
  as_server() { runuser -u postgres -- "$@"; }
else
  server_user=$client_user
  as_server() { "$@"; }
fi

running() {
  [ -f "$data/postmaster.pid" ] && as_server "$pgbin/pg_ctl" -D "$data" status >/dev/null 2>&1
}

init_cluster() {
  mkdir -p "$sock"
  if [ "$(id -u)" -eq 0 ]; then chown -R postgres: "$dir"; fi
  chmod 0700 "$dir"
  [ "$(id -u)" -eq 0 ] && chmod 0711 "$dir"   # the client must reach the socket folder
  as_server "$pgbin/initdb" -D "$data" --username="$server_user" --encoding=UTF8 \
      --locale=C.UTF-8 --locale-provider=icu --icu-locale=cs-CZ --auth-local=peer --auth-host=reject >"$dir/initdb.log" 2>&1 \
    || { cat "$dir/initdb.log" >&2; exit 1; }
  cat >>"$data/postgresql.conf" <<CONF
listen_addresses = ''
unix_socket_directories = '$sock'
unix_socket_permissions = 0777
password_encryption = 'scram-sha-256'
fsync = ${HX_PG_FSYNC:-on}
max_connections = 200
shared_preload_libraries = '${HX_PG_PRELOAD:-}'
CONF
  # The server's account and the account that created the cluster sign in as themselves (integrated
  # login); every other role proves its password.
  {
    echo "local all $server_user peer"
    [ "$client_user" != "$server_user" ] && echo "local all $client_user peer"
    echo "local all all scram-sha-256"
  } >"$data/pg_hba.conf"
  if [ "$(id -u)" -eq 0 ]; then chown postgres: "$data/pg_hba.conf" "$data/postgresql.conf"; fi
}

case "$cmd" in
  start)
    [ -f "$data/PG_VERSION" ] || init_cluster
    if ! running; then
      as_server "$pgbin/pg_ctl" -D "$data" -l "$log" -w -t 60 start >/dev/null \
        || { tail -n 30 "$log" >&2; exit 1; }
    fi
    if [ "$client_user" != "$server_user" ]; then
      as_server "$pgbin/psql" -h "$sock" -U "$server_user" -d postgres -qAt -v ON_ERROR_STOP=1 -c \
        "do \$\$ begin if not exists (select from pg_roles where rolname = '$client_user') then create role \"$client_user\" login superuser; end if; end \$\$;" >/dev/null
    fi
    echo "$sock"
    ;;
  stop)
    if running; then as_server "$pgbin/pg_ctl" -D "$data" -m fast -w stop >/dev/null; fi
    ;;
  status)
    if running; then echo "$sock"; else echo "db-cluster: not running" >&2; exit 3; fi
    ;;
  *) usage ;;
esac
