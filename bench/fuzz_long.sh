#!/usr/bin/env bash
# A long fuzzing run over the conversion rules. Usage: bench/fuzz_long.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}

"$root/scripts/install-deps.sh" test >/dev/null
"$root/scripts/ensure-locale.sh" de_DE.UTF-8
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -DCONVERTER_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build-fuzz" --parallel "$(nproc)" >/dev/null

work=$root/build-fuzz/long-run
mkdir -p "$work/corpus" "$work/crashes"
log=$work/log.txt
status=0
"$root/build-fuzz/tests/fuzz/fuzz_conversion" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$work/crashes/" "$work/corpus" "$root/tests/fuzz/corpus" >"$log" 2>&1 || status=$?

echo "fuzzing for $seconds s"
grep -E 'stat::(number_of_executed_units|average_exec_per_sec|new_units_added)' "$log" || true
echo "crashes found: $(find "$work/crashes" -type f | wc -l) (in $work/crashes)"
[ "$status" -eq 0 ] || { tail -n 30 "$log"; exit "$status"; }
