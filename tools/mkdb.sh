#!/usr/bin/env bash
# Builds one stand-in ERP database on the private cluster.
#   tools/mkdb.sh NAME [--demo] [--template] [--day YYYY-MM-DD]
# Loads database/roles.sql (cluster-wide, idempotent), then every file of
# database/schema and database/programs in name order, then, with --demo,
# database/demo. --template marks the result as a template that test suites copy.
# --day (or PLANNING_DEMO_DAY) generates the demo plant around that day instead of today.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=../config/database.env
. "$ROOT/config/database.env"
eval "$("$ROOT/tools/pg.sh" env)"

name=${1:?database name}; shift
demo=0; template=0; day=${PLANNING_DEMO_DAY:-}
while [ $# -gt 0 ]; do
  case "$1" in
    --demo) demo=1 ;;
    --template) template=1 ;;
    --day) day=${2:-}; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
if [ -n "$day" ]; then
  # The day travels as a server setting, so only a plain date may pass.
  if ! [[ "$day" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] || ! date -d "$day" >/dev/null 2>&1; then
    echo "--day wants a date as YYYY-MM-DD, not '$day'" >&2; exit 2
  fi
fi

PSQL=(psql -X -q -v ON_ERROR_STOP=1 --no-psqlrc)
# Passwords reach psql as variables, never on a command line that ps would show.
pwvars=(-v "pw_planejador=$PLANNING_PW_PLANEJADOR" -v "pw_supervisor=$PLANNING_PW_SUPERVISOR"
        -v "pw_consulta=$PLANNING_PW_CONSULTA" -v "pw_tavix_user=$PLANNING_PW_TAVIX_USER")

if [ -f "$ROOT/database/roles.sql" ]; then
  "${PSQL[@]}" -d postgres "${pwvars[@]}" -f "$ROOT/database/roles.sql"
fi

"${PSQL[@]}" -d postgres -c "UPDATE pg_database SET datistemplate = false WHERE datname = '$name'" \
  -c "DROP DATABASE IF EXISTS \"$name\" WITH (FORCE)" -c "CREATE DATABASE \"$name\""

files=()
for dir in schema programs; do
  for f in "$ROOT"/database/$dir/*.sql; do [ -e "$f" ] && files+=("$f"); done
done
if [ $demo = 1 ]; then
  for f in "$ROOT"/database/demo/*.sql; do [ -e "$f" ] && files+=("$f"); done
fi
if [ ${#files[@]} -gt 0 ]; then
  args=(); for f in "${files[@]}"; do args+=(-f "$f"); done
  PGOPTIONS="${PGOPTIONS:-} -c planning.demo_day=$day" \
    "${PSQL[@]}" -d "$name" "${pwvars[@]}" --single-transaction "${args[@]}"
fi
"${PSQL[@]}" -d "$name" -c "VACUUM ANALYZE" >/dev/null
[ $template = 1 ] && "${PSQL[@]}" -d postgres -c "ALTER DATABASE \"$name\" IS_TEMPLATE true"
exit 0
