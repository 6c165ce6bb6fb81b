#!/usr/bin/env bash
# Installs the build into a scratch root and builds the Debian package, then
# checks both as a distribution would: exact file list, validators, the
# installed program started from its menu entry's Exec line, and the package
# (check_deb.sh).
# Usage: check_packaging.sh BUILD_DIR GUI_TESTS
set -euo pipefail

build=$(cd "$1" && pwd)
gui_tests=$2
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
source "$source_dir/tests/packaging/package_contents.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

echo "== install into a scratch root"
DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >/dev/null
same_files "$(cd "$scratch/root" && find . -type f | sed 's|^\./||' | sort)" "the install"

echo "== validators"
desktop="$scratch/root/usr/share/applications/$app_id.desktop"
metainfo="$scratch/root/usr/share/metainfo/$app_id.metainfo.xml"
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"

echo "== the menu entry and the metainfo in every language"
for language in $(grep -v '^#' "$source_dir/po/LINGUAS"); do
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=" "$desktop" ||
            { echo "FAIL: no $key[$language] in the menu entry" >&2; exit 1; }
    done
    # Debian 12's gettext tags a translation with the catalogue's name
    # (pt_BR, zh_CN), Debian 13's with its BCP 47 tag (pt-BR, zh-Hans-CN).
    country=${language#*_}
    tag=${language%%_*}
    [ "$country" = "$language" ] || tag="$tag([-_][A-Z][a-z]{3})?[-_]$country"
    grep -qE "<summary xml:lang=\"$tag\">" "$metainfo" ||
        { echo "FAIL: no $language summary in the metainfo" >&2; exit 1; }
done
grep -q "<translation type=\"gettext\">velmora-units-converter</translation>" "$metainfo" ||
    { echo "FAIL: the metainfo names no gettext domain for its translations" >&2; exit 1; }
grep -qx 'GenericName\[de\]=Einheitenumrechner' "$desktop" ||
    { echo "FAIL: the German menu entry is not the catalogue's" >&2; exit 1; }
man --warnings -l -Tutf8 "$scratch/root/usr/share/man/man1/velmora-units-converter.1.gz" >/dev/null

echo "== the Windows icon group: 32 and 16 pixels, 16 colours each"
ico=$(file -b "$source_dir/resources/VLicon.ico")
case "$ico" in
    *"2 icons, 32x32, 16 colors, 4 bits/pixel, 16x16, 16 colors, 4 bits/pixel"*) ;;
    *) echo "FAIL: resources/VLicon.ico is: $ico" >&2; exit 1 ;;
esac

echo "== the installed program, started by its Exec line"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
CONVERTER_BINARY="$scratch/root/usr/bin/$exec_line" "$gui_tests" --gtest_filter='Arguments/EndToEnd.*/0'

echo "== the installed program's window names the installed menu entry"
CONVERTER_BINARY="$scratch/root/usr/bin/$exec_line" CONVERTER_DESKTOP_ENTRY="$desktop" \
    "$gui_tests" --gtest_filter='DesktopIdentity.*'

echo "== the installed program finds its catalogues: heard in German"
/usr/bin/python3 "$source_dir/tests/platform/check_atspi.py" "$scratch/root/usr/bin/$exec_line" de

echo "== Debian package"
(cd "$build" && cpack -G DEB -B "$scratch/deb" >/dev/null)
deb=$(ls "$scratch"/deb/velmora-units-converter_*.deb)
"$source_dir/tests/packaging/check_deb.sh" "$deb" "$(dpkg --print-architecture)"
# The version CPack was configured with, which the version check compares
# with packaging/releases, is the package's.
configured=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ "$(dpkg-deb -f "$deb" Version)" = "$configured" ] ||
    { echo "FAIL: the package's version is $(dpkg-deb -f "$deb" Version), not $configured" >&2; exit 1; }
echo "packaging checks passed"
