#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (each window test on
# a private Xvfb of its own when there is no display): the plain build with
# its memory and packaging checks, the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short fuzzing run. Stops with non-zero
# status at the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test
scripts/ensure-locale.sh

jobs=$(nproc)
build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" --parallel "$jobs"
}
run_tests() {
    echo "=== tests: $1"
    (cd "$1" && ctest --output-on-failure --no-tests=error)
}

build build -DBUILD_TESTING=ON
build build-asan -DBUILD_TESTING=ON -DCONVERTER_SANITIZE=ON
# The fuzz target's build has its one test and nothing else.
CC=clang CXX=clang++ build build-fuzz -DCONVERTER_FUZZ=ON

run_tests build-fuzz
run_tests build-asan
run_tests build
