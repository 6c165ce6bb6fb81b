#!/usr/bin/env bash
# Start-up against a bare wxWidgets frame of the same size: wall time from
# launch until the window is mapped, and resident memory at that moment.
# Medians over interleaved runs. Usage: bench/startup.sh [RUNS]
set -euo pipefail
source "$(dirname "$0")/common.sh"
runs=${1:-21}

ensure_built converter bare_frame map_watch
start_display
watch=$build_dir/bin/map_watch
bare=$build_dir/bin/bare_frame
converter=$build_dir/bin/velmora-units-converter

"$watch" "$converter" >/dev/null

results=$(mktemp)
trap 'kill "$xvfb_pid" 2>/dev/null; rm -f "$results"' EXIT
for _ in $(seq "$runs"); do
    echo "bare $("$watch" "$bare")" >>"$results"
    echo "converter $("$watch" "$converter")" >>"$results"
done

column() { awk -v who="$1" -v col="$2" '$1 == who { print $col }' "$results" | median; }
bare_ms=$(column bare 2); conv_ms=$(column converter 2)
bare_kib=$(column bare 3); conv_kib=$(column converter 3)

echo "start-up, medians of $runs interleaved runs ($(nproc) cores)"
printf '%-24s %12s %12s %8s\n' "" "bare frame" "converter" "ratio"
awk -v b="$bare_ms" -v c="$conv_ms" 'BEGIN { printf "%-24s %12.1f %12.1f %8.2f\n", "launch to mapped (ms)", b, c, c / b }'
awk -v b="$bare_kib" -v c="$conv_kib" 'BEGIN { printf "%-24s %12.1f %12.1f %8.2f\n", "resident (MiB)", b / 1024, c / 1024, c / b }'
