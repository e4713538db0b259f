#!/usr/bin/env bash
# Builds everything with warnings as errors and the sanitizers, then runs the whole test suite.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/packages.sh"
build="$root/build-test"
# Compiles hit the cache from any checkout path (CI builds in a fresh clone).
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
# Line tables are enough for the sanitizers' reports and keep the many test links small in memory.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DRH_WERROR=ON -DRH_SANITIZE=ON \
    -DRH_BUILD_TESTS=ON -DRH_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
cd "$build"
ctest --output-on-failure -j "$(nproc)" --timeout 120
