#!/usr/bin/env bash
# Sets up a fresh machine, builds everything optimised (the libraries -O1, the tests' own
# code -O0) with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every
# test: each test runs once, both optimised and under the sanitizers, so that one build does
# the work of two.
#   scripts/test.sh [extra ctest arguments]
# QM_JOBS sets the number of parallel jobs (default: every core), QM_BUILD_DIR the build tree;
# QM_BENCHMARKS=ON builds the benchmarks too and runs each briefly; QM_BUILD_ONLY=1 only builds.
# Each CTest test runs its suites in a shuffled order, with a seed of its own that it prints
# ("Randomizing tests' orders with a seed of N"); QM_TEST_SEED=N gives every test that seed.
# The compiler cache is ccache's own (CCACHE_DIR, else $XDG_CACHE_HOME/ccache or
# ~/.cache/ccache), shared by every checkout of the machine.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

scripts/install-dependencies.sh

jobs="${QM_JOBS:-$(nproc)}"
build="${QM_BUILD_DIR:-$top/build/test}"
source scripts/ccache-environment.sh

cmake -S "$top" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
  -DQM_SANITIZE=ON \
  -DQM_BENCHMARKS="${QM_BENCHMARKS:-OFF}"
cmake --build "$build" -j "$jobs"
if [[ "${QM_BUILD_ONLY:-}" == 1 ]]; then
  exit 0
fi

# GoogleTest reads the seed of --gtest_shuffle from here (1 to 99999).
if [[ -n "${QM_TEST_SEED:-}" ]]; then
  export GTEST_RANDOM_SEED="$QM_TEST_SEED"
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir "$build" -j "$jobs" --output-on-failure --no-tests=error "$@"
