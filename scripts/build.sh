#!/usr/bin/env bash
# build.sh DIR [cmake options...]: configures (once) and builds the project into DIR with Ninja; every
# target, or only the one named by VELKORA_TARGET. A build that fails is tried once more on two
# processors: a compiler or linker stopped by the machine (memory, a signal) then finishes, and
# a real error fails the same way again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
fi
target=(${VELKORA_TARGET:+--target "$VELKORA_TARGET"})
if ! cmake --build "$dir" --parallel "$(nproc)" "${target[@]}"; then
  echo "build: the build in $dir failed; building what is left again on two processors" >&2
  cmake --build "$dir" --parallel 2 "${target[@]}"
fi
