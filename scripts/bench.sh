#!/usr/bin/env bash
# Builds the benchmarks without sanitizers, optimised, and runs them all.
#   scripts/bench.sh [benchmark filter]
# QM_JOBS sets the number of parallel build jobs (default: every core).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

scripts/install-dependencies.sh

build="${QM_BENCH_DIR:-$top/build/bench}"
source scripts/ccache-environment.sh
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQM_TESTS=OFF -DQM_SANITIZE=OFF -DQM_BENCHMARKS=ON
cmake --build "$build" -j "${QM_JOBS:-$(nproc)}"
for program in $(find "$build" -name '*Benchmarks' -type f -executable | sort); do
  echo "== $(basename "$program")"
  "$program" ${1:+--benchmark_filter="$1"}
done
