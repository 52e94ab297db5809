#!/usr/bin/env bash
# The project's private PostgreSQL 15 cluster under var/pg.
#   tools/pg.sh start | stop | status | env
# The server listens on a unix socket inside var/pg/run only (no TCP at all), so
# two checkouts on one machine never collide and nothing outside reaches it.
# The superuser "postgres" is trusted on that socket (the folder is private to
# root and the server's OS user); every ERP login role uses SCRAM passwords.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PGBIN=${PGBIN:-/usr/lib/postgresql/15/bin}
# Another folder (PLANNING_PG_DIR) holds a second cluster beside this one: tools/demo-days.sh
# runs its own, under another clock.
BASE="${PLANNING_PG_DIR:-$ROOT/var/pg}"
DATA="$BASE/data"
SOCK="$BASE/run"
LOG="$BASE/server.log"
PORT=${PLANNING_PGPORT:-55432}

# PostgreSQL refuses to run as root; the Debian package's "postgres" user runs it.
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

init() {
  [ -f "$DATA/PG_VERSION" ] && return 0
  mkdir -p "$BASE"
  rm -rf "$DATA" "$SOCK"
  mkdir -p "$DATA" "$SOCK"
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres:postgres "$DATA" "$SOCK"
    # the server's user must be able to walk down to var/pg
    d="$BASE"; while [ "$d" != "/" ]; do chmod o+x "$d" 2>/dev/null || true; d=$(dirname "$d"); done
  fi
  chmod 700 "$DATA" "$SOCK"
  as_owner "$PGBIN/initdb" -D "$DATA" -U postgres --auth-local=trust --auth-host=reject \
    -E UTF8 --locale=C.UTF-8 >"$BASE/initdb.log" 2>&1 || { cat "$BASE/initdb.log"; exit 1; }
  cat >"$DATA/pg_hba.conf" <<HBA
# superuser: set-up only, through the private socket folder
local   all   postgres                 trust
# everybody else proves a password
local   all   all                      scram-sha-256
HBA
  cat >>"$DATA/postgresql.conf" <<CONF
listen_addresses = ''
port = $PORT
unix_socket_directories = '$SOCK'
unix_socket_permissions = 0770
password_encryption = 'scram-sha-256'
max_connections = 200
shared_buffers = 256MB
fsync = off
synchronous_commit = off
full_page_writes = off
timezone = 'America/Sao_Paulo'
log_timezone = 'UTC'
lc_messages = 'C'
# Short statements of many planners: compiling a large plan (the order document on the large
# plant) took 1.5 s where running it takes 20 ms. A plant's server wants the same.
jit = off
CONF
}

running() { as_owner "$PGBIN/pg_ctl" -D "$DATA" status >/dev/null 2>&1; }

case "${1:-}" in
  start)
    init
    if ! running; then
      touch "$LOG"; [ "$(id -u)" -eq 0 ] && chown postgres "$LOG"
      as_owner "$PGBIN/pg_ctl" -D "$DATA" -l "$LOG" -w -t 60 start >/dev/null || { tail -20 "$LOG"; exit 1; }
    fi
    ;;
  stop)
    if [ -f "$DATA/PG_VERSION" ] && running; then
      as_owner "$PGBIN/pg_ctl" -D "$DATA" -m fast -w stop >/dev/null
    fi
    ;;
  status)
    running && echo "running: socket $SOCK port $PORT" || { echo "stopped"; exit 3; }
    ;;
  env)
    echo "export PGHOST='$SOCK' PGPORT=$PORT PGUSER=postgres"
    ;;
  *)
    echo "usage: $0 start|stop|status|env" >&2; exit 2 ;;
esac
