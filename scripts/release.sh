#!/usr/bin/env bash
# Makes a release: writes VERSION, dated today, with the plain text of
# CHANGES_FILE (a few lines) at the head of packaging/releases, refreshes the
# translation template's header, makes every package and publishes the
# Debian ones in the signed apt repository OUTDIR/apt (created, or kept from
# the last release). The Debian packages of this machine's release are made
# here, those of another release in a minimal root of it; the Windows
# installer and zip are made by packaging/windows/sign.sh, signed with the
# maker's certificate.
# OUTDIR/VERSION/ gets the packages, OUTDIR/SHA256SUMS their checksums with
# the repository's key and sources file, and OUTDIR/SHA256SUMS.asc its
# detached, ASCII-armoured signature.
#
# Usage: release.sh [--release CODENAME]... [--arch ARCH]... VERSION CHANGES_FILE OUTDIR
#   --release  a release of scripts/releases.sh (default: every one)
#   --arch     amd64, i386, arm64, armhf or windows (default: every one)
# From outside the tree, never copied nor printed:
#   GNUPGHOME, RELEASE_KEY   the keyring and the fingerprint of the key that
#                            signs the repository and SHA256SUMS
#   RELEASE_CERT, RELEASE_CERT_KEY   the PEM certificate and key that sign the
#                            Windows packages (with --arch windows only)
#   RELEASE_URI              where OUTDIR/apt is published, for the sources
#                            file (default: a placeholder to replace)
# As root, as it installs what it needs and makes roots of other releases.
set -euo pipefail
# The paths given are the caller's, from before the move to the tree.
caller=$PWD
cd "$(dirname "$0")/.."
source scripts/releases.sh

usage() {
    echo "usage: $0 [--release CODENAME]... [--arch ARCH]... VERSION CHANGES_FILE OUTDIR" >&2
    exit 2
}
all_arches=(amd64 i386 arm64 armhf windows)
releases=()
arches=()
while [ $# -gt 0 ]; do
    case "$1" in
        --release) [ $# -ge 2 ] || usage; releases+=("$2"); shift 2 ;;
        --arch)    [ $# -ge 2 ] || usage; arches+=("$2"); shift 2 ;;
        -*)        usage ;;
        *)         break ;;
    esac
done
[ $# -eq 3 ] || usage
version=$1
changes=$(cd "$caller" && realpath -m -- "$2")
out=$(cd "$caller" && realpath -m -- "$3")
[ ${#releases[@]} -gt 0 ] || releases=("${supported_releases[@]}")
[ ${#arches[@]} -gt 0 ] || arches=("${all_arches[@]}")

# Everything missing is said at once, before anything is installed or built.
missing=()
[[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] ||
    missing+=("VERSION as MAJOR.MINOR.PATCH numbers (not \"$version\")")
[ -s "$changes" ] || missing+=("CHANGES_FILE: a file with what changed (\"$changes\" is empty or absent)")
! grep -q ';' "$changes" 2>/dev/null ||
    missing+=("CHANGES_FILE without semicolons, which CMake takes for list separators")
for codename in "${releases[@]}"; do
    [[ " ${supported_releases[*]} " == *" $codename "* ]] ||
        missing+=("--release among ${supported_releases[*]} (not \"$codename\")")
done
debian_arches=()
windows=false
for arch in "${arches[@]}"; do
    case "$arch" in
        windows) windows=true ;;
        amd64|i386|arm64|armhf) debian_arches+=("$arch") ;;
        *) missing+=("--arch among ${all_arches[*]} (not \"$arch\")") ;;
    esac
done
[ -n "${GNUPGHOME:-}" ] && [ -d "$GNUPGHOME" ] ||
    missing+=("GNUPGHOME: the folder of the keyring that holds the signing key")
[ -n "${RELEASE_KEY:-}" ] || missing+=("RELEASE_KEY: the fingerprint of the signing key")
if $windows; then
    [ -n "${RELEASE_CERT:-}" ] && [ -r "$RELEASE_CERT" ] ||
        missing+=("RELEASE_CERT: the PEM certificate that signs the Windows packages")
    [ -n "${RELEASE_CERT_KEY:-}" ] && [ -r "$RELEASE_CERT_KEY" ] ||
        missing+=("RELEASE_CERT_KEY: the PEM key of that certificate")
    [ -x packaging/windows/sign.sh ] ||
        missing+=("packaging/windows/sign.sh, which signs the Windows packages")
fi
[ "$(id -u)" -eq 0 ] || missing+=("root, to install what the release needs and make roots")
top=$(sed -n 's/^\([0-9][0-9.]*\) .*/\1/p' packaging/releases | head -n 1)
if [[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] && [ "$version" != "$top" ] &&
        ! dpkg --compare-versions "$version" gt "$top"; then
    missing+=("a VERSION after the last release, $top (not $version)")
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "Nothing was built. The release needs:" >&2
    printf '  %s\n' "${missing[@]}" >&2
    exit 2
fi

scripts/install-deps.sh release
if ! gpg --batch --list-secret-keys "$RELEASE_KEY" >/dev/null 2>&1; then
    echo "Nothing was built. GNUPGHOME has no secret key $RELEASE_KEY." >&2
    exit 2
fi
detect_release
here=$release
mkdir -p "$out"

# The new release heads packaging/releases: its text unwrapped, then
# wrapped again to the width the Debian changelog keeps to. Run again for
# the same version, the release keeps the text it was given first.
if [ "$version" != "$top" ]; then
    text=$(sed 's/^[[:space:]]*//' "$changes" | fmt -w 72 | sed 's/^/    /')
    awk -v head="$version $(date -u +%F)" -v text="$text" '
        !done && /^[0-9]/ { print head; print text; print ""; done = 1 } { print }' \
        packaging/releases >packaging/releases.new
    mv packaging/releases.new packaging/releases
fi
scripts/make-pot.sh po/velmora-units-converter.pot
echo "packaging/releases names $version; po/velmora-units-converter.pot's header follows."

packages=$out/$version
mkdir -p "$packages"

# Another release's packages are made in a minimal root of it, from a clone
# of this tree with the release's own files copied in.
debs_in_root() {
    local codename=$1
    (
        source scripts/fresh-root.sh
        make_root "$codename"
        cp packaging/releases "$root/root/velmora-units-converter/packaging/"
        cp po/velmora-units-converter.pot "$root/root/velmora-units-converter/po/"
        in_root "scripts/make-debs.sh /root/debs ${debian_arches[*]}"
        cp "$root"/root/debs/*.deb "$packages/$codename/"
    )
}

source scripts/apt-repository.sh
if [ ${#debian_arches[@]} -gt 0 ]; then
    for codename in "${releases[@]}"; do
        mkdir -p "$packages/$codename"
        rm -f "$packages/$codename"/*.deb
        if [ "$codename" = "$here" ]; then
            scripts/make-debs.sh "$packages/$codename" "${debian_arches[@]}"
        else
            debs_in_root "$codename"
        fi
        repository_add "$out/apt" "$codename" "$packages/$codename"/*.deb
    done
    repository_user_files "$out/apt"
fi

# The Windows installer and zip: the toolkit and the build as
# scripts/test-windows.sh makes them, then the packages made by sign.sh,
# which signs the program, the uninstaller and the installer as they are made.
if $windows; then
    scripts/install-deps.sh windows
    build=build-release-windows
    prefix=$(scripts/windows-toolkit.sh "$build/toolkit" | tail -n 1)
    cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake \
          -DCMAKE_PREFIX_PATH="$prefix" -UwxWidgets_DIR -DCMAKE_BUILD_TYPE=RelWithDebInfo \
          -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$build" --parallel "$(nproc)" --target converter
    packaging/windows/sign.sh --packages "$build"
    mkdir -p "$packages/windows"
    name=velmora-units-converter-$version-win64
    cp "$build/$name-setup.exe" "$build/$name.zip" "$packages/windows/"
fi

# Checksums over this release's packages and the repository's user files,
# relative to OUTDIR so that "sha256sum -c SHA256SUMS" runs there.
(
    cd "$out"
    find "$version" -type f | sort
    if [ -f apt/velmora.gpg ]; then
        printf '%s\n' apt/velmora.gpg apt/velmora.sources
    fi
) | (cd "$out" && xargs -d '\n' sha256sum) >"$out/SHA256SUMS"
gpg --batch --yes --armor --local-user "$RELEASE_KEY" --output "$out/SHA256SUMS.asc" \
    --detach-sign "$out/SHA256SUMS"
gpg --batch --verify "$out/SHA256SUMS.asc" "$out/SHA256SUMS" 2>/dev/null
echo "Release $version in $out:"
(cd "$out" && cat SHA256SUMS)
echo "Signed: $out/SHA256SUMS.asc. Commit the release's version and text with:"
echo "  git commit -m \"Release $version\" -- packaging/releases po/velmora-units-converter.pot"
