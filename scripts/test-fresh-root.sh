#!/usr/bin/env bash
# The README's commands as a new user meets them: a minimal Debian root of
# the given release (debootstrap --variant=minbase, from the archive this
# machine's apt names), a clone of the project inside it, and scripts/run.sh
# run there as root with no display. The screenshot it prints must show the
# window. With --test-command, scripts/test.sh runs there too, whole. Then
# the Debian package is made there, installed with apt and removed, and
# then published in a signed apt repository there, from which apt installs
# it, upgrades it to a release that scripts/release.sh makes in a copy of
# the clone, and refuses a repository signed with another key and a package
# changed after signing (tests/packaging/check_apt_repository.sh).
# Whatever the run starts inside the root is ended, and everything mounted
# there unmounted, however it ends. As root; ends with "N passed, M failed".
# Usage: test-fresh-root.sh [--test-command] [CODENAME]
#        (default: this machine's release; see scripts/releases.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh

source scripts/releases.sh

test_command=false
if [ "${1:-}" = --test-command ]; then
    test_command=true
    shift
fi
if [ $# -gt 0 ]; then
    CONVERTER_RELEASE=$1 detect_release || exit 2
else
    detect_release || exit 2
fi

scripts/install-deps.sh fresh-root

source scripts/fresh-root.sh

first_command() {
    in_root scripts/run.sh | tee "$root.run" || { rm -f "$root.run"; return 1; }
    screenshot=$(sed -n 's/^No display: .* Screenshot: //p' "$root.run")
    rm -f "$root.run"
    [ -n "$screenshot" ] && [ -f "$root$screenshot" ] ||
        { echo "no screenshot path printed"; return 1; }
    # Kept outside the root, which goes when the run ends.
    mkdir -p build && cp "$root$screenshot" build/fresh-root-$release-screenshot.png &&
        echo "screenshot: $PWD/build/fresh-root-$release-screenshot.png"
}

# The window opens centred on the 1024 x 768 screen at 350 x 230, on its
# light blue (107, 191, 237), with its controls drawn; around it the bare
# X server's black.
screenshot_shows_window() {
    local inside corner
    inside=$(chroot "$root" convert "$screenshot" -crop 330x210+347+279 +repage \
        -fill white -fuzz 1% +opaque '#6BBFED' -fill black -opaque '#6BBFED' \
        -format '%[fx:mean]' info:)
    corner=$(chroot "$root" convert "$screenshot" -crop 100x100+0+0 +repage \
        -format '%[fx:maxima]' info:)
    echo "window's blue over $(awk -v m="$inside" 'BEGIN { printf "%.0f", (1 - m) * 100 }')% of its inside; corner's brightest $corner"
    # Mostly blue, with the controls drawn on it.
    awk -v m="$inside" -v c="$corner" 'BEGIN { exit !(m > 0.25 && m < 0.6 && c == 0) }'
}

# The README's second command, on a machine that has only run the first.
second_command() {
    in_root scripts/test.sh
}

# The README's installing after the first command: the Debian package made
# for this release, installed with apt and removed, then "cmake --install"
# to another prefix.
install_and_remove() {
    in_root '
        source tests/packaging/package_contents.sh
        rm -f build/velmora-units-converter_*.deb
        (cd build && cpack -G DEB >/dev/null)
        deb=$(ls build/velmora-units-converter_*+deb'"$release_number"'_*.deb) ||
            { echo "no package named for Debian '"$release_number"'"; exit 1; }
        dpkg-deb -f "$deb" Package Version Architecture Pre-Depends Depends Installed-Size
        apt-get install -y -qq "./$deb" >/dev/null
        for file in $expected_files; do
            [ -f "/$file" ] || { echo "not installed: /$file"; exit 1; }
        done
        apt-get remove -y -qq velmora-units-converter >/dev/null
        for file in $expected_files; do
            [ ! -e "/$file" ] || { echo "left by the removal: /$file"; exit 1; }
        done
        cmake --install build --prefix /usr/local >/dev/null
        for file in $expected_files; do
            [ -f "/usr/local/${file#usr/}" ] ||
                { echo "not installed: /usr/local/${file#usr/}"; exit 1; }
        done
        echo "installed and removed with apt, and installed under /usr/local"'
}

# The package just made, from a signed apt repository.
apt_repository() {
    in_root "tests/packaging/check_apt_repository.sh build/velmora-units-converter_*+deb${release_number}_*.deb"
}

step "minimal $release root from $archive" make_root "$release"
step "scripts/run.sh in the root" first_command
step "the screenshot shows the window" screenshot_shows_window
if $test_command; then
    step "scripts/test.sh in the root" second_command
fi
step "the package installed and removed, then cmake --install" install_and_remove
step "the package from a signed apt repository: installed, upgraded, purged; another key and a changed package refused" \
    apt_repository
steps_summary
