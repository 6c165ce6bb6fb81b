#!/usr/bin/env bash
# Runs the converter under valgrind's memcheck through start-up, one
# conversion in every category and shutdown. Fails on any memory error or
# definite leak; the suppressions cover only the system's libraries.
# Usage: memcheck.sh CONVERTER_EXERCISE
set -euo pipefail

log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! valgrind --quiet --error-exitcode=1 --leak-check=full \
        --show-leak-kinds=definite --errors-for-leak-kinds=definite \
        --child-silent-after-fork=yes --num-callers=40 --suppressions="$(dirname "$0")/valgrind.supp" \
        "$1" conversions >"$log" 2>&1; then
    cat "$log"
    echo "memcheck: errors or definite leaks (above)" >&2
    exit 1
fi
echo "memcheck: no errors, no definite leaks"
