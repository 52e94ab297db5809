#!/usr/bin/env bash
# Loads the demo plant around other days and runs the suites that walk it, one day after the other.
#   tools/demo-days.sh [-R REGEX] [DAY[@RUNDAY] ...]
# DAY is the demo's reference day (YYYY-MM-DD); the suites run as if the clock said RUNDAY (DAY
# when not given), the cluster too: 2026-02-28 is a plant loaded and used on that day,
# 2026-12-11@2026-12-18 a template a week old used today. Without days: twelve days over a year
# (month and year ends, 28/29 February, Sundays, Mondays, firsts of a month) used on their own
# day, and each of the seven days before today used today.
# -R picks the suites (a ctest regular expression; by default those whose expectations come from
# the demo's dates). Needs a build (tools/build.sh); installs libfaketime for the other clock.
# Runs its own cluster under var/pg-days, so the everyday cluster and its template stay as they are.
# Too slow for ./test: a developer's tool. Exits 1 when any day failed; the last lines list them.
set -uo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$ROOT"
BUILD=${PLANNING_BUILD_DIR:-$ROOT/build}
suites='^(items_tests|itemdialog_tests)$'
if [ "${1:-}" = -R ]; then suites=${2:?-R wants a regular expression}; shift 2; fi

days=("$@")
if [ ${#days[@]} -eq 0 ]; then
  days=(2026-01-01 2026-01-31 2026-02-28 2027-02-28 2028-02-29 2026-03-01 2026-03-02 2026-05-31
        2026-06-30 2026-08-16 2026-11-30 2026-12-31)
  for k in 1 2 3 4 5 6 7; do days+=("$(date -d "-$k day" +%F)@$(date +%F)"); done
fi

if ! dpkg-query -W -f='${Status}' faketime 2>/dev/null | grep -q 'install ok installed'; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq faketime >/dev/null
fi
lib=$(dpkg -L libfaketime | grep -m1 '/libfaketime.so.1$')

export PLANNING_PG_DIR="$ROOT/var/pg-days" PLANNING_PGPORT=55433 PLANNING_DB_TEMPLATE=erp_days
export TZ=${TZ:-America/Sao_Paulo}
mkdir -p "$ROOT/var"
log="$ROOT/var/demo-days.log"
: >"$log"
stop() { tools/pg.sh stop >/dev/null 2>&1 || true; }
trap stop EXIT

# The whole process tree of one day runs under the other clock: the server and its sessions
# answer current_date with that day, the screens' QDate::currentDate() too. Monotonic clocks stay
# real, so timers and timeouts behave.
clock() {
  local run=$1; shift
  if [ "$run" = "$(date +%F)" ]; then "$@"; return; fi
  LD_PRELOAD="$lib" FAKETIME="@$run 10:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 FAKETIME_DONT_RESET=1 "$@"
}

failed=()
for entry in "${days[@]}"; do
  day=${entry%@*}; run=$day
  [[ "$entry" == *@* ]] && run=${entry#*@}
  echo "== demo of $day, run on $run" | tee -a "$log"
  stop
  if ! clock "$run" tools/pg.sh start >>"$log" 2>&1 ||
     ! PLANNING_DEMO_DAY=$day clock "$run" tools/dbtemplate.sh >>"$log" 2>&1; then
    echo "   the demo did not load (see $log)"; failed+=("$entry (load)"); continue
  fi
  eval "$(tools/pg.sh env)"
  out="$ROOT/var/demo-days.last"
  if clock "$run" env PLANNING_TEST_PGHOST="$PGHOST" PLANNING_TEST_PGPORT="$PGPORT" \
       ctest --test-dir "$BUILD" -R "$suites" --output-on-failure -j 2 >"$out" 2>&1; then
    echo "   passed: $(grep -E 'tests passed' "$out")"
  else
    echo "   FAILED: $(grep -E '^[[:space:]]+[0-9]+ - ' "$out" | awk '{print $3}' | tr '\n' ' ')"
    failed+=("$entry")
  fi
  cat "$out" >>"$log"
done

echo
if [ ${#failed[@]} -eq 0 ]; then
  echo "every day passed (${#days[@]} days; output in $log)"
else
  echo "failed on ${#failed[@]} of ${#days[@]} days (output in $log):"
  printf '  %s\n' "${failed[@]}"
  exit 1
fi
