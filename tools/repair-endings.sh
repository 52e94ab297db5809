#!/usr/bin/env bash
# Repairs orders ended on a line that ends in parts without their final ending record
# (they could be neither consumed nor closed): installs the repair function of
# database/programs/61_pkg_tabela_pcp_reparo_encerramento.sql and runs it in one
# transaction, printing the orders repaired and their new ending records. Running it again
# repairs nothing more.
#   tools/repair-endings.sh [DBNAME]
# Without PGHOST or PGSERVICE set it works on the private cluster (DBNAME defaults to the
# demo database); otherwise on the server those libpq settings name, as a role that owns
# the package schema pkg_tabela_pcp. The password comes from libpq's own sources.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ -z "${PGHOST:-}${PGSERVICE:-}" ]; then
  # shellcheck source=../config/database.env
  . "$ROOT/config/database.env"
  eval "$("$ROOT/tools/pg.sh" env)"
  db=${1:-$PLANNING_DB_DEMO}
else
  db=${1:-${PGDATABASE:-}}
fi
args=(-X -q -v ON_ERROR_STOP=1 --no-psqlrc --single-transaction)
[ -n "$db" ] && args+=(-d "$db")
psql "${args[@]}" -f "$ROOT/database/programs/61_pkg_tabela_pcp_reparo_encerramento.sql" \
  -c 'GRANT EXECUTE ON FUNCTION pkg_tabela_pcp.repara_encerramento_final() TO "TAVIX_USER"' \
  -c 'SELECT * FROM pkg_tabela_pcp.repara_encerramento_final()' 2> >(grep -v 'already exists, skipping' >&2)
