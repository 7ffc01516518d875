#!/usr/bin/env bash
# Configures and builds into BUILD_DIR (default build/), with SANITIZE when
# set; BUILD_TARGET builds that target alone. CC and CXX choose the compilers
# when a build folder is first configured.
# ccache, with the checkout as its base dir, lets clean clones reuse objects.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${BUILD_DIR:-build}
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$dir" -G Ninja -DSANITIZE="${SANITIZE:-}" "${launcher[@]}" >/dev/null
cmake --build "$dir" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
