#!/usr/bin/env bash
# Times CI as it runs: a fresh clone of a ref runs `.ci/run` (CI=true, no standard input),
# pinned to the given cores, first with an empty compiler cache and then, in a second fresh
# clone in another folder, with the cache the first run left.
#   scripts/ci-time.sh [cores] [ref]
# cores is a taskset list (default 0,1: two cores; "all" for every core); ref is a branch,
# tag or commit of this repository (default main). QM_CI_REPOSITORY names another
# repository to clone; QM_CI_KEEP=1 keeps the temporary folder (its path is printed);
# QM_CI_LIMIT=<minutes> stops each run after that long (the steps it reached are printed).
# QM_CI_CACHE=<folder> runs only the second run, on that cache (say, the machine's own).
# Prints, for each run, its time, the load average before and after it, the build's step
# count, the time its tests took and the steps that cost most.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"

cores="${1:-0,1}"
ref="${2:-main}"
repository="${QM_CI_REPOSITORY:-$(cd "$top" && git rev-parse --path-format=absolute --git-common-dir)}"
if [ "$cores" = all ]; then
  cores="0-$(($(nproc --all) - 1))"
fi
commit="$(git -C "$repository" rev-parse --verify "$ref^{commit}")"

work="$(mktemp -d "${TMPDIR:-/tmp}/ci-time.XXXXXX")"
# As a clone's own folder would be: tests that drop to another user run its programs.
chmod 755 "$work"
if [ "${QM_CI_KEEP:-0}" != 1 ]; then
  trap 'rm -rf "$work"' EXIT
fi
echo "ci-time: $ref ($commit) on cores $cores ($(taskset -c "$cores" nproc) of $(nproc --all)) in $work"

loadAverage() { cut -d' ' -f1-3 /proc/loadavg; }

# run <name>: clones into $work/<name> and runs CI there on the shared temporary cache.
run() {
  local name="$1" clone="$work/$1"
  git clone --quiet --no-checkout "$repository" "$clone"
  git -C "$clone" checkout --quiet --detach "$commit"
  local loadBefore start end status=0
  loadBefore="$(loadAverage)"
  start="$(date +%s)"
  (cd "$clone" && CI=true CCACHE_DIR="$cache" CCACHE_STATSLOG="$work/$name.ccache" timeout "${QM_CI_LIMIT:-0}m" taskset -c "$cores" bash .ci/run < /dev/null > "$work/$name.log" 2>&1) || status=$?
  end="$(date +%s)"
  local seconds=$((end - start))
  printf '%s: %dm%02ds (exit %d), load average %s before, %s after\n' \
    "$name" $((seconds / 60)) $((seconds % 60)) "$status" "$loadBefore" "$(loadAverage)"
  local build="$clone/build/test"
  if [ -f "$build/.ninja_log" ]; then
    # The log's lines are "start end mtime output hash" (ms); a command that writes several
    # outputs has one line for each, with one hash.
    awk -F'\t' 'NR > 1 && !seen[$5]++ {
        kind = $4 ~ /\.o$/ ? "compiles" : $4 ~ /\.a$/ ? "archives" : $4 ~ /\.(gch|pch)$/ ? "headers" : "links"
        steps++; count[kind]++; time[kind] += $2 - $1 }
      END { printf "  build: %d steps", steps
        for (kind in count) printf ", %d %s (%d s)", count[kind], kind, time[kind] / 1000
        printf "\n" }' "$build/.ninja_log"
    echo "  costliest steps (s):"
    awk -F'\t' 'NR > 1 && !seen[$5]++ { printf "%8.1f %s\n", ($2 - $1) / 1000, $4 }' "$build/.ninja_log" \
      | sort -rn | sed -n "1,${QM_CI_TOP:-12}s/^/  /p"
  fi
  if [ -f "$work/$name.ccache" ]; then
    echo "  compiler cache: $(grep -c '^direct_cache_hit$\|^preprocessed_cache_hit$' "$work/$name.ccache") hits," \
      "$(grep -c '^cache_miss$' "$work/$name.ccache") misses"
  fi
  echo "  ninja reached $(grep -oE '^\[[0-9]+/[0-9]+\]' "$work/$name.log" | tail -n 1)"
  grep -E 'tests passed|Total Test time' "$work/$name.log" | sed 's/^/  /' || true
  if [ "$status" -ne 0 ]; then
    echo "  last lines of $work/$name.log:"
    tail -n 20 "$work/$name.log" | sed 's/^/    /'
  fi
  if [ -f "$build/.ninja_log" ]; then
    cp "$build/.ninja_log" "$work/$name.ninja_log"
  fi
  rm -rf "$build"
}

cache="${QM_CI_CACHE:-$work/ccache}"
if [ -z "${QM_CI_CACHE:-}" ]; then
  run cold
fi
run warm
