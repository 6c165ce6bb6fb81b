#!/bin/sh
# Runs a program under Wine's 64-bit loader wherever it is installed:
# Debian's "wine" takes the 32-bit one whenever wine32 is there too, and a
# kernel that runs no 32-bit x86 program cannot start it ("Exec format
# error"). Every program the tests run is 64-bit, Wine's own tools too.
loader=/usr/lib/wine/wine64
if [ -x "$loader" ]; then
    WINELOADER=${WINELOADER:-$loader}
    export WINELOADER
    exec "$loader" "$@"
fi
exec wine "$@"
