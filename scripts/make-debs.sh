#!/usr/bin/env bash
# Builds the Debian packages of the tree for this machine's Debian release,
# one per architecture asked for (amd64 natively, i386, arm64 and armhf
# cross-built as scripts/test-architectures.sh builds them), checks each as
# a distribution would and copies it into OUTDIR. The tests are not built:
# the test command has run them on this tree.
# Usage: make-debs.sh OUTDIR ARCH...
set -euo pipefail
cd "$(dirname "$0")/.."
out=$1
shift
native=$(dpkg --print-architecture)
mkdir -p "$out"

needs=(release)
for arch in "$@"; do
    [ "$arch" = "$native" ] || needs=(architectures release)
done
for list in "${needs[@]}"; do
    scripts/install-deps.sh "$list"
done

for arch in "$@"; do
    options=()
    case "$arch" in
        "$native") ;;
        i386)  options=(-DCMAKE_TOOLCHAIN_FILE=cmake/i686-linux-gnu.cmake) ;;
        arm64) options=(-DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake) ;;
        armhf) options=(-DCMAKE_TOOLCHAIN_FILE=cmake/arm-linux-gnueabihf.cmake) ;;
        *)     echo "no Debian package is made for $arch" >&2; exit 2 ;;
    esac
    dir=build-release-$arch
    echo "=== $arch package"
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF "${options[@]}" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)" >/dev/null
    rm -f "$dir"/velmora-units-converter_*.deb
    (cd "$dir" && cpack -G DEB >/dev/null)
    tests/packaging/check_deb.sh "$dir"/velmora-units-converter_*_"$arch".deb "$arch"
    cp "$dir"/velmora-units-converter_*_"$arch".deb "$out/"
done
