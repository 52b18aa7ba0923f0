#!/usr/bin/env bash
# Sets up a fresh machine, builds the client and runs it.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

scripts/install-dependencies.sh

echo "The client does not run yet: the application shell (window, frame loop and start-up)"
echo "is not built. Only the engine libraries and their tests exist so far; see README.md."
exit 1
