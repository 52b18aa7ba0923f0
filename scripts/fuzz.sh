#!/usr/bin/env bash
# Builds every fuzz target with Debian's clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each on a fresh copy of its seed corpus.
#   scripts/fuzz.sh [seconds] [target-filter]
# seconds: how long each target runs (default 60); target-filter: an extended regular
# expression that the targets run must match (default: all). Prints one line per target
# (executions, new inputs, result) and exits non-zero when any target found a fault: the
# input that shows it is kept under build/fuzz/findings/<target>/ and the target's whole log
# beside it. QM_JOBS sets the parallel build jobs (default: every core), QM_FUZZ_BUILD_DIR
# the build tree (default build/fuzz); the compiler cache is the one the other commands share.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

seconds="${1:-60}"
filter="${2:-}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
  echo "usage: scripts/fuzz.sh [seconds] [target-filter]" >&2
  exit 2
fi

scripts/install-dependencies.sh --fuzz

jobs="${QM_JOBS:-$(nproc)}"
build="${QM_FUZZ_BUILD_DIR:-$top/build/fuzz}"
source scripts/ccache-environment.sh

CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1" \
  -DQM_FUZZERS=ON -DQM_SANITIZE=ON -DQM_TESTS=OFF -DQM_BENCHMARKS=OFF >/dev/null

targets=()
while read -r target; do
  if [ -z "$filter" ] || [[ "$target" =~ $filter ]]; then
    targets+=("$target")
  fi
done < <(ninja -C "$build" -t targets all | sed -n 's/^\([A-Za-z0-9_]*\)_fuzzer: .*/\1/p' | grep -v '^cmake_' | sort -u)
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz target matches '$filter'" >&2
  exit 2
fi

fuzzers=()
for target in "${targets[@]}"; do
  fuzzers+=("${target}_fuzzer")
done
cmake --build "$build" -j "$jobs" --target "${fuzzers[@]}"

export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$top/cmake/LeakSanitizer.supp:print_suppressions=0}"
export LP_NUM_THREADS=0
runs="$build/runs"
findings="$build/findings"
failed=0
for target in "${targets[@]}"; do
  program="$(find "$build" -name "${target}_fuzzer" -type f -executable | head -n 1)"
  corpus="$(find "$top/src" -type d -path "*/fuzz/${target}_corpus" | head -n 1)"
  work="$runs/$target"
  rm -rf "$work" "$findings/$target"
  mkdir -p "$work/corpus" "$findings/$target"
  if [ -n "$corpus" ]; then
    cp -R "$corpus/." "$work/corpus/"
  fi
  before="$(find "$work/corpus" -type f | wc -l)"
  status=0
  "$program" -max_total_time="$seconds" -timeout=60 -print_final_stats=1 \
    -artifact_prefix="$findings/$target/" "$work/corpus" >"$work/log" 2>&1 || status=$?
  after="$(find "$work/corpus" -type f | wc -l)"
  executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -n 1)"
  if [ "$status" -eq 0 ]; then
    result="ok"
    rm -rf "$findings/$target"
  else
    failed=1
    cp "$work/log" "$findings/$target/log"
    kept="$(find "$findings/$target" -type f ! -name log | head -n 1)"
    result="FINDING (status $status): ${kept:-no input written}, log $findings/$target/log"
  fi
  echo "$target: ${executions:-?} executions, $((after - before)) new inputs, $result"
done
exit "$failed"
