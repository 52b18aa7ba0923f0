#!/usr/bin/env bash
# Sets up a fresh machine, builds the client without sanitizers, writes the starter data kit
# into the build tree and runs the client on it. Every argument goes to the program:
#   scripts/run-client.sh                      a window of 1136x640 (needs a display)
#   scripts/run-client.sh --headless --frames 3
#   scripts/run-client.sh --size 960x540 [ClientEngine/ClientEngineMainLoop] maximumFrameTime=0.05
# QM_CLIENT_DIR names the build tree (default build/client). The tests run the programs
# they built instead: QM_CLIENT_PROGRAM and QM_CLIENT_KIT_WRITER name them, and nothing is
# installed or built.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

headless=0
for argument in "$@"; do
  if [ "$argument" = "--headless" ]; then
    headless=1
  fi
done
if [ "$headless" -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run-client.sh: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "Run it with --headless, or under a display server, for example: xvfb-run -a scripts/run-client.sh" >&2
  exit 1
fi

build="${QM_CLIENT_DIR:-$top/build/client}"
program="${QM_CLIENT_PROGRAM:-}"
kitWriter="${QM_CLIENT_KIT_WRITER:-}"
if [ -z "$program" ] || [ -z "$kitWriter" ]; then
  scripts/install-dependencies.sh
  export CCACHE_DIR="${CCACHE_DIR:-$top/build/ccache}"
  export CCACHE_BASEDIR="$top"
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQM_SANITIZE=OFF -DQM_TESTS=OFF -DQM_BENCHMARKS=OFF > /dev/null
  cmake --build "$build" --target quillmarch writeStarterDataKit
  program="$build/src/platform/quillmarch"
  kitWriter="$build/src/starterDataKit/writeStarterDataKit"
fi

data="$build/data"
rm -rf "$data"
"$kitWriter" "$data"
exec "$program" --data-dir "$data" "$@"
