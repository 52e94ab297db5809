#!/usr/bin/env bash
# Prints the fingerprint of what a stand-in database is built from: the SQL, the settings, the
# build script and the demo's reference day when one is asked for. A database whose stamp holds
# another fingerprint is built again.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$ROOT"
{
  find database config tools/mkdb.sh -type f -print0 | sort -z | xargs -0 sha1sum
  echo "demo day ${PLANNING_DEMO_DAY:-}"
} | sha1sum | cut -d' ' -f1
