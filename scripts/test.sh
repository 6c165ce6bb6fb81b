#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (on a private Xvfb
# when there is no display). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test
scripts/ensure-locale.sh de_DE.UTF-8

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)"

cd build
../scripts/with-display.sh ctest --output-on-failure
