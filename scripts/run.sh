#!/usr/bin/env bash
# Installs what is missing, builds the program when needed and runs it with the given arguments.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DVELKORA_BENCH=OFF >&2
exec "$root/build/release/velkora" "$@"
