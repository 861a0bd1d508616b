#!/usr/bin/env bash
# build.sh DIR [cmake options...]: configures (once) and builds the project into DIR with Ninja; every
# target, or only the one named by VELKORA_TARGET.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
fi
cmake --build "$dir" --parallel "$(nproc)" ${VELKORA_TARGET:+--target "$VELKORA_TARGET"}
