#!/usr/bin/env bash
# Configures (once) and builds the tree into build/ with Ninja and ccache.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${PLANNING_BUILD_DIR:-$ROOT/build}
# Paths relative to the tree, so another checkout of it hits the same cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$ROOT} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$BUILD" -j "${PLANNING_JOBS:-2}" "$@"
