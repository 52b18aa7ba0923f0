#!/usr/bin/env bash
# Builds the benchmarks without sanitizers, optimised, and runs them all.
#   scripts/bench.sh [benchmark filter]
#   scripts/bench.sh --goals [row filter]
# --goals runs only the pairs of scripts/bench-goals.tsv (those whose program, case or
# reference the filter matches, as a regular expression), each program pinned to one core
# with repetitions in random order, and prints each pair's ratio of median real times beside
# its goal; it exits non-zero when a pair misses its goal by more than its spread.
# QM_JOBS sets the number of parallel build jobs (default: every core); with --goals,
# QM_BENCH_CORE the core (default: the last) and QM_BENCH_REPETITIONS the repetitions (9).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

goals=""
if [ "${1:-}" = "--goals" ]; then
  goals=1
  shift
fi

scripts/install-dependencies.sh

build="${QM_BENCH_DIR:-$top/build/bench}"
source scripts/ccache-environment.sh
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQM_TESTS=OFF -DQM_SANITIZE=OFF -DQM_BENCHMARKS=ON
cmake --build "$build" -j "${QM_JOBS:-$(nproc)}"

if [ -n "$goals" ]; then
  exec python3 "$top/scripts/bench-goals.py" --table "$top/scripts/bench-goals.tsv" --build "$build" \
    --core "${QM_BENCH_CORE:-$(($(nproc) - 1))}" --repetitions "${QM_BENCH_REPETITIONS:-9}" ${1:+--filter "$1"}
fi

for program in $(find "$build" -name '*Benchmarks' -type f -executable | sort); do
  echo "== $(basename "$program")"
  "$program" ${1:+--benchmark_filter="$1"}
done
