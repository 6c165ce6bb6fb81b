#!/usr/bin/env bash
# The newest release of packaging/releases is the version everywhere the
# build writes one: the Debian changelog, the metainfo's newest release, the
# Debian package's version (as CPack stamps it, with the release's +debNN),
# the Windows version resource's numbers and texts, and the translation
# template's header. Then each of them, planted with another version in a
# copy, must be caught and named.
# Usage: check_version.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# What the Windows resource compiler reads of the version block: the
# numbers and the texts, preprocessed with the header the build wrote.
rc_version() {   # GENERATED_DIR
    sed -n '/^#include "converter_version.h"/,$p' "$source_dir/resources/converter.rc" |
        cpp -P -I "$1" - | awk '
            $1 == "FILEVERSION" || $1 == "PRODUCTVERSION" { gsub(/[ ,]+/, "."); sub(/^[A-Z]+\./, ""); print }
            /VALUE "(File|Product)Version"/ { gsub(/.*, *"|".*/, ""); print }'
}

# Prints each file whose version is not the releases file's newest.
disagreements() {   # RELEASES CHANGELOG METAINFO CPACK_CONFIG GENERATED_DIR POT
    local version codename number changelog metainfo deb rc pot
    version=$(sed -n 's/^\([0-9][0-9.]*\) .*/\1/p' "$1" | head -n 1)
    [ -n "$version" ] || { echo "$1 names no release"; return; }
    changelog=$(dpkg-parsechangelog -l "$2" -S Version)
    [ "$changelog" = "$version" ] || echo "the changelog's $changelog"
    metainfo=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$3" | head -n 1)
    [ "$metainfo" = "$version" ] || echo "the metainfo's $metainfo"
    number=$(. /etc/os-release && echo "$VERSION_ID")
    deb=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_VERSION "\(.*\)")$/\1/p' "$4")
    [ "$deb" = "$version+deb$number" ] || echo "the Debian package's $deb"
    rc=$(rc_version "$5" | sort -u | tr '\n' ' ')
    [ "$rc" = "$version $version.0 " ] || echo "the Windows resource's $rc"
    pot=$(sed -n 's/^"Project-Id-Version: velmora-units-converter \(.*\)\\n"$/\1/p' "$6")
    [ "$pot" = "$version" ] || echo "the template's $pot"
}

files=("$source_dir/packaging/releases" "$build/packaging/changelog"
       "$build/packaging/org.velmora.UnitsConverter.metainfo.xml" "$build/CPackConfig.cmake"
       "$build/generated" "$source_dir/po/velmora-units-converter.pot")
found=$(disagreements "${files[@]}")
[ -z "$found" ] || fail "not the version of packaging/releases: $found"

# Each file in turn given another version in a copy: the planted one, and
# only it, is named.
version=$(sed -n 's/^\([0-9][0-9.]*\) .*/\1/p' "${files[0]}" | head -n 1)
while IFS='|' read -r index name edit; do
    planted=("${files[@]}")
    copy=$scratch/$index
    if [ -d "${files[index]}" ]; then
        mkdir -p "$copy" && cp "${files[index]}"/converter_version.h "$copy/"
        sed -i "$edit" "$copy/converter_version.h"
    else
        sed "$edit" "${files[index]}" >"$copy"
    fi
    planted[index]=$copy
    found=$(disagreements "${planted[@]}")
    case "$found" in
        "$name"*) [ "$(echo "$found" | wc -l)" -eq 1 ] || fail "planted in $name, also named: $found" ;;
        *) fail "another version planted in $name was not caught (${found:-nothing named})" ;;
    esac
done <<EOF
1|the changelog's|1s/($version)/(9.9.9)/
2|the metainfo's|s/<release version="$version"/<release version="9.9.9"/
3|the Debian package's|s/\(CPACK_DEBIAN_PACKAGE_VERSION "\)$version/\19.9.9/
4|the Windows resource's|s/\(PATCH\) .*/\1 9/
5|the template's|s/\(Project-Id-Version: velmora-units-converter\) $version/\1 9.9.9/
EOF
[ $status -eq 0 ] && echo "version $version everywhere, and each planted disagreement caught"
exit $status
