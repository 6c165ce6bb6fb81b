#!/usr/bin/env bash
# Runs its arguments on a private Xvfb with a window manager (openbox), which
# frames each window with a title bar as a desktop does: the frame is known
# only once a window is first shown, and takes its place on the screen.
set -euo pipefail

if [ -z "${WITH_WINDOW_MANAGER_DISPLAY:-}" ]; then
    exec env WITH_WINDOW_MANAGER_DISPLAY=1 \
        xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi

# Its log and any settings stay in a folder of its own, not the user's.
scratch=$(mktemp -d)
XDG_CACHE_HOME=$scratch XDG_CONFIG_HOME=$scratch XDG_DATA_HOME=$scratch \
    openbox --sm-disable >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null; wait "$manager" 2>/dev/null; rm -rf "$scratch"' EXIT
# The manager owns the screen once it has set its supporting-window property.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
"$@"
