#!/usr/bin/env bash
# Sets up a fresh machine, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test, then builds everything optimised without
# sanitizers and runs every test again: a test must hold at every optimisation level.
#   scripts/test.sh [extra ctest arguments]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

scripts/install-dependencies.sh

jobs="${QM_JOBS:-$(nproc)}"
build="${QM_BUILD_DIR:-$top/build/test}"
release="${QM_RELEASE_BUILD_DIR:-$top/build/release}"
export CCACHE_DIR="${CCACHE_DIR:-$top/build/ccache}"
export CCACHE_BASEDIR="$top"

cmake -S "$top" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DQM_SANITIZE=ON
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir "$build" -j "$jobs" --output-on-failure --no-tests=error "$@"

cmake -S "$top" -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQM_SANITIZE=OFF
cmake --build "$release" -j "$jobs"
ctest --test-dir "$release" -j "$jobs" --output-on-failure --no-tests=error "$@"
