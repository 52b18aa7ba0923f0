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

# The program itself answers --help, bad arguments and a missing display.

build="${QM_CLIENT_DIR:-$top/build/client}"
program="${QM_CLIENT_PROGRAM:-}"
kitWriter="${QM_CLIENT_KIT_WRITER:-}"
if [ -z "$program" ] || [ -z "$kitWriter" ]; then
  scripts/install-dependencies.sh
  source scripts/ccache-environment.sh
  # A configured tree is only built: the build configures itself again when a CMake file
  # changed or a source was added.
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DQM_SANITIZE=OFF -DQM_TESTS=OFF -DQM_BENCHMARKS=OFF > /dev/null
  fi
  cmake --build "$build" --target quillmarch writeStarterDataKit
  program="$build/src/platform/quillmarch"
  kitWriter="$build/src/starterDataKit/writeStarterDataKit"
fi

# The kit is written anew only when its writer changed since it wrote the kit there.
data="$build/data"
stamp="$build/data.writer"
writer="$(stat -L -c '%n %s %y' "$kitWriter")"
if [ ! -d "$data" ] || [ "$(cat "$stamp" 2>/dev/null || true)" != "$writer" ]; then
  rm -rf "$data" "$stamp"
  "$kitWriter" "$data"
  printf '%s\n' "$writer" > "$stamp"
fi
exec "$program" --data-dir "$data" "$@"
