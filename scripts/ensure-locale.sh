#!/usr/bin/env bash
# Makes a UTF-8 locale available to the C library (the decimal-comma tests
# need a real one). Usage: ensure-locale.sh ll_CC.UTF-8
set -euo pipefail

name=$1
if locale -a 2>/dev/null | grep -qix "${name/UTF-8/utf8}"; then
    exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "The locale $name is missing. Generate it with:" >&2
    echo "  sudo localedef -i ${name%%.*} -f UTF-8 $name" >&2
    exit 1
fi
localedef -i "${name%%.*}" -f UTF-8 "$name"
