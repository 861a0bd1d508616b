#!/usr/bin/env bash
# fuzz.sh [SECONDS] [HARNESS...]: builds the libFuzzer harnesses of fuzz/ with clang (AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs each for SECONDS (default 60; 0 for no time limit) on a
# working copy of its seed corpus fuzz/corpus/NAME. A crash, leak, hang or sanitizer report fails the
# run and leaves the input in build/fuzz/artifacts/.
# For long runs: FUZZ_RUNS=N stops each harness after N executions, FUZZ_FORK=N fuzzes in N worker
# processes (libFuzzer's fork mode), FUZZ_LOGS=DIR puts the logs in DIR instead of build/fuzz.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
"$root/scripts/setup.sh"
dir="$root/build/fuzz"
mkdir -p "$root/build"
CC=clang CXX=clang++ "$root/scripts/build.sh" "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELKORA_FUZZ=ON >"$root/build/fuzz-build.log" 2>&1 || { tail -n 40 "$root/build/fuzz-build.log"; exit 1; }

harnesses=("$@")
if ((${#harnesses[@]} == 0)); then
  for source in "$root"/fuzz/*.cpp; do
    harnesses+=("$(basename "$source" .cpp)")
  done
fi

logs=${FUZZ_LOGS:-$dir}
extra=()
if [ -n "${FUZZ_RUNS:-}" ]; then extra+=(-runs="$FUZZ_RUNS"); fi
if [ -n "${FUZZ_FORK:-}" ]; then extra+=(-fork="$FUZZ_FORK"); fi

mkdir -p "$dir/artifacts" "$logs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Each harness is one process: they run side by side, as many at once as there are processors.
fuzz_one() {
  local name=$1 work="$dir/corpus/$1" seeds="$root/fuzz/corpus/$1" log="$logs/$1.log"
  mkdir -p "$work"
  "$dir/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    "${extra[@]}" -artifact_prefix="$dir/artifacts/$name-" "$work" "$seeds" 2>"$log"
  echo $? >"$dir/$name.status"
}
slots=$(nproc)
for name in "${harnesses[@]}"; do
  while (($(jobs -rp | wc -l) >= slots)); do
    wait -n || true
  done
  echo "== fuzz $name for ${seconds}s ${extra[*]}"
  rm -f "$dir/$name.status"
  fuzz_one "$name" &
done
wait
status=0
for name in "${harnesses[@]}"; do
  log="$logs/$name.log"
  if [ "$(cat "$dir/$name.status" 2>/dev/null)" != 0 ]; then
    tail -n 60 "$log"
    echo "fuzz: $name failed (input in $dir/artifacts/)" >&2
    status=1
    continue
  fi
  # A single process ends with its statistics; fork mode only with its last progress line.
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$log" | sed "s/^/$name /" ||
    grep -E '^#[0-9]+:' "$log" | tail -n 1 | sed "s/^/$name /"
done
exit $status
