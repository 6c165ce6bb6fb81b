#!/usr/bin/env bash
# Installs the build into a scratch root and builds the Debian package, then
# checks both as a distribution would: exact file list, validators, lintian,
# and the installed program started from its menu entry's Exec line.
# Usage: check_packaging.sh BUILD_DIR GUI_TESTS
set -euo pipefail

build=$(cd "$1" && pwd)
gui_tests=$2
source_dir=$(cd "$(dirname "$0")/.." && pwd)
app_id=org.velmora.UnitsConverter
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

expected="usr/bin/velmora-units-converter
usr/share/applications/$app_id.desktop
usr/share/doc/velmora-units-converter/changelog.gz
usr/share/doc/velmora-units-converter/copyright
usr/share/icons/hicolor/16x16/apps/$app_id.png
usr/share/icons/hicolor/256x256/apps/$app_id.png
usr/share/icons/hicolor/32x32/apps/$app_id.png
usr/share/icons/hicolor/48x48/apps/$app_id.png
usr/share/man/man1/velmora-units-converter.1.gz
usr/share/metainfo/$app_id.metainfo.xml"

same_files() {
    if [ "$1" != "$expected" ]; then
        echo "FAIL: $2 holds other files than expected:" >&2
        diff <(echo "$expected") <(echo "$1") >&2 || true
        exit 1
    fi
}

echo "== install into a scratch root"
DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >/dev/null
same_files "$(cd "$scratch/root" && find . -type f | sed 's|^\./||' | sort)" "the install"

echo "== validators"
desktop-file-validate "$scratch/root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$scratch/root/usr/share/metainfo/$app_id.metainfo.xml"
man --warnings -l -Tutf8 "$scratch/root/usr/share/man/man1/velmora-units-converter.1.gz" >/dev/null

echo "== the Windows icon group: 32 and 16 pixels, 16 colours each"
ico=$(file -b "$source_dir/resources/VLicon.ico")
case "$ico" in
    *"2 icons, 32x32, 16 colors, 4 bits/pixel, 16x16, 16 colors, 4 bits/pixel"*) ;;
    *) echo "FAIL: resources/VLicon.ico is: $ico" >&2; exit 1 ;;
esac

echo "== the installed program, started by its Exec line"
exec_line=$(sed -n 's/^Exec=//p' "$scratch/root/usr/share/applications/$app_id.desktop")
CONVERTER_BINARY="$scratch/root/usr/bin/$exec_line" "$gui_tests" --gtest_filter='Arguments/EndToEnd.*/0'

echo "== Debian package"
(cd "$build" && cpack -G DEB -B "$scratch/deb" >/dev/null)
deb=$(ls "$scratch"/deb/velmora-units-converter_*.deb)
same_files "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort)" "the package"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = velmora-units-converter ] || { echo "FAIL: Package: $(field Package)" >&2; exit 1; }
[ "$(field Section)" = utils ] || { echo "FAIL: Section: $(field Section)" >&2; exit 1; }
case "$(field Maintainer)" in
    "Velmora Units Converter team <"*">") ;;
    *) echo "FAIL: Maintainer: $(field Maintainer)" >&2; exit 1 ;;
esac
case "$(field Depends)" in
    *libwxgtk3.2-1*libc6*|*libc6*libwxgtk3.2-1*) ;;
    *) echo "FAIL: Depends not worked out from the binary: $(field Depends)" >&2; exit 1 ;;
esac
[ -n "$(field Description)" ] || { echo "FAIL: no Description" >&2; exit 1; }

lintian --allow-root --fail-on error --display-info "$deb"
echo "packaging checks passed"
