#!/usr/bin/env bash
# Runs its arguments on $DISPLAY if one is given, else on a private Xvfb.
set -euo pipefail

if [ -n "${DISPLAY:-}" ]; then
    exec "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$@"
