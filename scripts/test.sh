#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice, once in the normal
# build and once under AddressSanitizer and UndefinedBehaviorSanitizer, and runs every fuzzing
# harness for a short time (VELKORA_FUZZ_SECONDS each, default 60).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# The checkers of the installed menu entry and MIME type serve the tests alone, and so do the URW
# base fonts (which a window manager or Ghostscript brings to most desktops): the layout check
# then meets face names longer than those of the fonts the program needs.
"$root/scripts/setup.sh" desktop-file-utils libxml2-utils fonts-urw-base35
jobs=$(nproc)
passed=0
failed=0
problems=()

run_suite() {
  local dir=$1
  shift
  echo "== build $dir"
  mkdir -p "$dir"
  if ! "$root/scripts/build.sh" "$dir" -DVELKORA_WERROR=ON "$@" 2>&1 | tee "$dir/build.log"; then
    # The failed steps again, where the end of the output shows them.
    problems+=("the build in $dir failed:" "$(grep -A 25 '^FAILED:' "$dir/build.log" | tail -n 80)")
    return 1
  fi
  echo "== test $dir"
  local log="$dir/ctest.log" status=0
  (cd "$dir" && ctest --output-on-failure --parallel "$jobs" --timeout 600) 2>&1 | tee "$log" || status=1
  local summary
  summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
  if [ -z "$summary" ]; then
    echo "test: no test summary from ctest in $dir" >&2
    exit 1
  fi
  local total fails
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
  fails=$(sed -E 's/.*, ([0-9]+) tests? failed.*/\1/' <<<"$summary")
  passed=$((passed + total - fails))
  failed=$((failed + fails))
  return $status
}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
# Line tables are all a failure report needs, and they build much faster than full debug data.
run_suite "$root/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
  -DVELKORA_BENCH=OFF || status=1
run_suite "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DVELKORA_SANITIZE=ON \
  -DVELKORA_BENCH=OFF || status=1
if [ $status -eq 0 ]; then
  "$root/scripts/fuzz.sh" "${VELKORA_FUZZ_SECONDS:-60}" || status=1
fi
for problem in "${problems[@]}"; do echo "$problem" >&2; done
echo "$passed passed, $failed failed"
exit $status
