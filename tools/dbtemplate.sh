#!/usr/bin/env bash
# (Re)builds the template database that test suites copy, only when the SQL
# under database/ or the settings changed since the last build on this cluster.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$ROOT/config/database.env"
eval "$("$ROOT/tools/pg.sh" env)"
stamp="${PLANNING_PG_DIR:-$ROOT/var/pg}/$PLANNING_DB_TEMPLATE.stamp"
sum=$("$ROOT/tools/dbsum.sh")
exists=$(psql -X -tAq -d postgres -c "select 1 from pg_database where datname = '$PLANNING_DB_TEMPLATE'")
if [ "$exists" = 1 ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$sum" ]; then
  exit 0
fi
echo "building template database $PLANNING_DB_TEMPLATE"
"$ROOT/tools/mkdb.sh" "$PLANNING_DB_TEMPLATE" --demo --template
echo "$sum" >"$stamp"
