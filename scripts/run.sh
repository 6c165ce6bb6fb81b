#!/usr/bin/env bash
# Installs what is missing, builds and starts the converter. Without a
# display it shows the window on a private Xvfb, saves a screenshot, prints
# its path and closes the program.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh run
# The program and everything "cmake --install build" puts beside it (the
# catalogues, menu entry, metainfo and manual page); the tests are the
# test command's, with the packages they need.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build --parallel "$(nproc)"

if [ -n "${DISPLAY:-}" ]; then
    exec build/bin/velmora-units-converter
fi

screenshot=${SCREENSHOT:-$PWD/build/velmora-units-converter-screenshot.png}
export screenshot
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash -c '
    build/bin/velmora-units-converter &
    pid=$!
    for _ in $(seq 100); do
        xwininfo -root -tree | grep -q "\"Velmora Units Converter\"" && break
        sleep 0.1
    done
    sleep 1    # let the first paint finish
    import -window root "$screenshot"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
'
echo "No display: the window was shown on a private X server. Screenshot: $screenshot"
