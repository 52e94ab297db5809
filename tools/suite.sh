#!/usr/bin/env bash
# One suite, quickly: builds only what that suite's program needs, starts the private cluster,
# (re)builds the template database when its SQL changed and runs that suite alone with ctest.
#   tools/suite.sh editor            # the editor_tests suite (the "_tests" may be left out)
#   tools/suite.sh editor --gtest_filter='Release*'   # extra arguments go to the suite's program
# The cluster is left running for the next round (tools/pg.sh stop stops it).
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${PLANNING_BUILD_DIR:-$ROOT/build}

if [ $# -lt 1 ] || [ "$1" = -h ] || [ "$1" = --help ]; then
  sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
name=$1
shift

"$ROOT/tools/deps.sh"
# Configures on first use, builds nothing yet.
"$ROOT/tools/build.sh" --target help >/dev/null

# A suite is a ctest test; most are also a program of the same name.
suites=$(ctest --test-dir "$BUILD" -N | sed -n 's/^ *Test *#[0-9]*: //p')
if ! grep -qx -- "$name" <<<"$suites"; then
  if grep -qx -- "${name}_tests" <<<"$suites"; then
    name=${name}_tests
  else
    echo "no suite named $name; the suites are:" >&2
    echo "$suites" | sed 's/^/  /' >&2
    exit 2
  fi
fi
if ninja -C "$BUILD" -t query "$name" >/dev/null 2>&1; then
  "$ROOT/tools/build.sh" --target "$name"
fi

"$ROOT/tools/pg.sh" start
. "$ROOT/config/database.env"
eval "$("$ROOT/tools/pg.sh" env)"
"$ROOT/tools/dbtemplate.sh"

export PLANNING_TEST_PGHOST="$PGHOST" PLANNING_TEST_PGPORT="$PGPORT"
export TZ=${TZ:-America/Sao_Paulo}
if [ $# -gt 0 ]; then
  # ctest cannot pass arguments on: run the program the way ctest would, with its extra arguments.
  cd "$(dirname "$(find "$BUILD" -type f -name "$name" -perm -u+x -print -quit)")"
  QT_QPA_PLATFORM=offscreen exec "./$name" --gtest_brief=1 "$@"
fi
exec ctest --test-dir "$BUILD" --output-on-failure -R "^${name}\$"
