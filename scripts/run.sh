#!/usr/bin/env bash
# Installs what is missing, builds the program when needed and runs it with the given arguments.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
# Only the program is built (no tests, benchmarks or fuzzers): the first run takes the least time.
VELKORA_TARGET=velkora "$root/scripts/build.sh" "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DVELKORA_PROGRAM_ONLY=ON >&2
exec "$root/build/release/velkora" "$@"
