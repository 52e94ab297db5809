#!/usr/bin/env bash
# Configures (once, from a preset of CMakePresets.json) and builds the tree into build/ with
# Ninja and ccache. PLANNING_PRESET picks the preset (dev; ci under CI), PLANNING_BUILD_DIR the
# folder, PLANNING_JOBS the parallel jobs; extra arguments go to cmake --build (--target NAME).
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${PLANNING_BUILD_DIR:-$ROOT/build}
PRESET=${PLANNING_PRESET:-$([ -n "${CI:-}" ] && echo ci || echo dev)}
# Paths relative to the tree, so another checkout of it hits the same cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$ROOT} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
if [ ! -f "$BUILD/build.ninja" ]; then
  (cd "$ROOT" && cmake --preset "$PRESET" -B "$BUILD" >/dev/null)
fi
cmake --build "$BUILD" -j "${PLANNING_JOBS:-2}" "$@"
