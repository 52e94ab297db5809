#!/usr/bin/env bash
# Builds a large plant for benchmarks: the demo database plus generated orders.
#   tools/mkbenchdb.sh NAME [--orders N] [--weighings N] [--seed N] [--boxes-per-item N]
# The same arguments give the same rows. The database is not a template and the
# test suites never see it.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$ROOT/config/database.env"
eval "$("$ROOT/tools/pg.sh" env)"

name=${1:?database name}; shift
orders=100000; weighings=1000000; seed=42; boxes=2
while [ $# -gt 0 ]; do
  case "$1" in
    --orders) orders=${2:?}; shift 2 ;;
    --weighings) weighings=${2:?}; shift 2 ;;
    --seed) seed=${2:?}; shift 2 ;;
    --boxes-per-item) boxes=${2:?}; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
for v in "$orders" "$weighings" "$seed" "$boxes"; do
  [[ "$v" =~ ^[0-9]+$ ]] || { echo "not a number: $v" >&2; exit 2; }
done

"$ROOT/tools/mkdb.sh" "$name" --demo
PSQL=(psql -X -q -v ON_ERROR_STOP=1 --no-psqlrc -d "$name")
"${PSQL[@]}" -f "$ROOT/database/bench/generate.sql"
# Values reach the procedure as psql variables, quoted as literals by psql.
"${PSQL[@]}" -v orders="$orders" -v weighings="$weighings" -v seed="$seed" -v boxes="$boxes" <<'SQL'
CALL bench.gerar_planta(:'orders'::integer, :'weighings'::bigint, :'seed'::integer, :'boxes'::integer);
SQL
"${PSQL[@]}" -c "VACUUM ANALYZE" >/dev/null
echo "large plant $name: $("${PSQL[@]}" -tAc "select count(*) from tavix_pcp.tabela_pcp") orders, $("${PSQL[@]}" -tAc "select count(*) from tavix_pec.pesagem_desossa") weighings"
