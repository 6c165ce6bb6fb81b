#!/usr/bin/env bash
# 10,000 Convert commands and 1,000 category changes through the event table;
# resident memory before and after.
set -euo pipefail
source "$(dirname "$0")/common.sh"
ensure_built converter_exercise bare_frame
start_display
"$build_dir/bin/converter_exercise" soak
