#!/usr/bin/env bash
# Runs every test program whole, in one process, its suites and tests in a shuffled order,
# once per seed, and lists each failing test with the seed that reproduces it. A test that
# passes alone but fails here depends on what ran before it (or leaves something behind).
#   scripts/test-shuffled.sh [--plain] [--build DIR | DIR] [seeds...]
# Seeds (1 to 99999) default to 1 2 3 4 5. The build tree defaults to QM_BUILD_DIR, else
# build/test (the sanitizer build of scripts/test.sh, configured first when it is missing);
# --plain takes build/plain, an optimised build without sanitizers, configured when missing.
# The tree is brought up to date first; QM_JOBS (default: every core) sets the jobs of the
# build and how many programs run at once. Logs go to <tree>/shuffled/.
# Rerun one failure by hand, from the program's folder under the tree:
#   <program> --gtest_shuffle --gtest_random_seed=<seed>
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

build="${QM_BUILD_DIR:-}"
plain=0
seeds=()
while (($#)); do
  case "$1" in
    --plain) plain=1 ;;
    --build) build="$2"; shift ;;
    -h|--help) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *[!0-9]*|'')
      if [[ -d "$1" ]]; then
        build="$1"
      else
        echo "test-shuffled.sh: neither a seed nor a build tree: $1" >&2
        exit 2
      fi ;;
    *)
      # GoogleTest's seeds: 0 would mean one taken from the clock.
      if ((10#$1 < 1 || 10#$1 > 99999)); then
        echo "test-shuffled.sh: a seed is 1 to 99999: $1" >&2
        exit 2
      fi
      seeds+=("$((10#$1))") ;;
  esac
  shift
done
((${#seeds[@]})) || seeds=(1 2 3 4 5)
if [[ -z "$build" ]]; then
  if ((plain)); then build="$top/build/plain"; else build="$top/build/test"; fi
fi
build="$(mkdir -p "$build" && cd "$build" && pwd)"
jobs="${QM_JOBS:-$(nproc)}"

if [[ ! -f "$build/CMakeCache.txt" ]]; then
  if ((plain)); then
    scripts/install-dependencies.sh
    source scripts/ccache-environment.sh
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1" \
      -DQM_SANITIZE=OFF -DQM_BENCHMARKS=OFF
  else
    QM_BUILD_DIR="$build" QM_BUILD_ONLY=1 scripts/test.sh
  fi
fi
source scripts/ccache-environment.sh
cmake --build "$build" -j "$jobs"

# The same environment as CTest gives each test (cmake/Quillmarch.cmake, scripts/test.sh).
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="suppressions=$top/cmake/LeakSanitizer.supp:print_suppressions=0"
export LP_NUM_THREADS=0
unset GTEST_FILTER GTEST_SHUFFLE GTEST_RANDOM_SEED GTEST_REPEAT

# Each test program leaves <program>_suites.cmake beside it (cmake/DiscoverTestSuites.cmake).
programs=()
while IFS= read -r listing; do
  programs+=("${listing%_suites.cmake}")
done < <(find "$build/src" -name '*_suites.cmake' | sort)
((${#programs[@]})) || { echo "test-shuffled.sh: no test program under $build" >&2; exit 2; }

logs="$build/shuffled"
rm -rf "$logs"
mkdir -p "$logs"

# runOne PROGRAM SEED: runs the program whole, shuffled; its log is <name>-<seed>.log and its
# failing tests, one per line, <name>-<seed>.failed.
runOne() {
  local program="$1" seed="$2" name
  name="$(basename "$program")"
  local log="$logs/$name-$seed.log" status=0
  (cd "$(dirname "$program")" && "$program" --gtest_shuffle --gtest_random_seed="$seed") \
    >"$log" 2>&1 || status=$?
  {
    # GoogleTest's closing list of failed tests; a test that ends the process (a sanitizer's
    # report, a crash) is the last one started that never finished.
    sed -n 's/^\[  FAILED  \] \([^ ,]*\.[^ ,]*\)\(, .*\)\{0,1\}$/\1/p' "$log" | sort -u
    if ((status != 0)) && ! grep -q '^\[  PASSED  \]' "$log"; then
      local last
      last="$(awk '/^\[ RUN      \]/ { t = $4 } /^\[       OK \]|^\[  FAILED  \]|^\[  SKIPPED \]/ { if ($4 == t) t = "" } END { print t }' "$log")"
      echo "${last:-(the program, before or after its tests)} (ended the process: status $status)"
    fi
  } >"$logs/$name-$seed.failed"
  local count
  count="$(grep -c . "$logs/$name-$seed.failed" || true)"
  if ((count)); then
    echo "$name seed $seed: $count failing"
  else
    echo "$name seed $seed: passed"
  fi
}
export -f runOne
export logs

for seed in "${seeds[@]}"; do
  for program in "${programs[@]}"; do
    printf '%s\0%s\0' "$program" "$seed"
  done
done | xargs -0 -n 2 -P "$jobs" bash -c 'runOne "$1" "$2"' runOne

passed=0
failed=0
echo
for seed in "${seeds[@]}"; do
  for program in "${programs[@]}"; do
    name="$(basename "$program")"
    if [[ -s "$logs/$name-$seed.failed" ]]; then
      failed=$((failed + 1))
      sed "s|^|seed $seed  $name  |" "$logs/$name-$seed.failed"
    else
      passed=$((passed + 1))
    fi
  done
done
((failed)) && echo "Logs: $logs/<program>-<seed>.log"
echo "shuffled: $passed passed, $failed failed"
((failed == 0))
