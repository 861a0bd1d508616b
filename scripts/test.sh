#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice: once in the normal
# build and once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
jobs=$(nproc)

run_suite() {
  local dir=$1
  shift
  echo "== build $dir"
  "$root/scripts/build.sh" "$dir" -DVELKORA_WERROR=ON "$@"
  echo "== test $dir"
  (cd "$dir" && ctest --output-on-failure --parallel "$jobs" --timeout 600)
}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite "$root/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_suite "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DVELKORA_SANITIZE=ON -DVELKORA_BENCH=OFF
