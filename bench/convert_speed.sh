#!/usr/bin/env bash
# Microseconds per Convert command over 10,000 commands in each category,
# beside the floor of an unhandled button event plus one result-field write.
set -euo pipefail
source "$(dirname "$0")/common.sh"
ensure_built converter_exercise bare_frame
start_display
"$build_dir/bin/converter_exercise" convert-timing
