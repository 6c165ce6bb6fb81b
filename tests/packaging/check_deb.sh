#!/usr/bin/env bash
# Checks a built Debian package of the converter as a distribution would: its
# files, its control fields, a binary of the package's architecture, the
# dependencies worked out from that binary, and lintian.
# Usage: check_deb.sh DEB ARCHITECTURE
set -euo pipefail
source "$(dirname "$0")/package_contents.sh"

deb=$1
arch=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

same_files "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort)" "the $arch package"

fail() { echo "FAIL: $*" >&2; exit 1; }
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = velmora-units-converter ] || fail "Package: $(field Package)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture), not $arch"
[ "$(field Section)" = utils ] || fail "Section: $(field Section)"
# Its Depends are this release's libraries, so its version names the release.
debian_version=$(. /etc/os-release && echo "$VERSION_ID")
case "$(field Version)" in
    *"+deb$debian_version") ;;
    *) fail "Version: $(field Version), which names no Debian $debian_version" ;;
esac
case "$(field Maintainer)" in
    "Velmora Units Converter team <"*">") ;;
    *) fail "Maintainer: $(field Maintainer)" ;;
esac
case "$(field Depends)" in
    *libwxgtk3.2-1*libc6*|*libc6*libwxgtk3.2-1*) ;;
    *) fail "Depends not worked out from the binary: $(field Depends)" ;;
esac
[ -n "$(field Description)" ] || fail "no Description"
# The i386 build's arithmetic needs SSE2, beyond Debian's i386 baseline.
if [ "$arch" = i386 ]; then
    [ "$(field Pre-Depends)" = sse2-support ] || fail "i386 Pre-Depends: '$(field Pre-Depends)'"
else
    [ -z "$(field Pre-Depends)" ] || fail "$arch Pre-Depends: $(field Pre-Depends)"
fi

# The program's ELF header, as readelf names it in every release (file's
# wording changed: "Intel 80386" became "Intel i386" in Debian 13).
case "$arch" in
    amd64) machine="ELF64 Advanced Micro Devices X86-64" ;;
    i386)  machine="ELF32 Intel 80386" ;;
    arm64) machine="ELF64 AArch64" ;;
    armhf) machine="ELF32 ARM hard-float" ;;
    *)     fail "no machine name known for $arch" ;;
esac
dpkg -x "$deb" "$scratch"
binary_kind=$(readelf -h "$scratch/usr/bin/velmora-units-converter" | awk -F': +' '
    /^ *Class:/ { class = $2 } /^ *Machine:/ { machine = $2 } /^ *Flags:/ { flags = $2 }
    END { print class, machine (flags ~ /hard-float/ ? " hard-float" : "") }')
[ "$binary_kind" = "$machine" ] || fail "the $arch package's program is: $binary_kind"

lintian --allow-root --fail-on error --display-info "$deb"
echo "the $arch package passed: Depends: $(field Depends); Pre-Depends: $(field Pre-Depends)"
