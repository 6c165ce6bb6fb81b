#!/usr/bin/env bash
# Installs the Debian packages the converter needs that are missing here.
# Usage: install-deps.sh build|run|test|architectures|windows|fresh-root|release
# As root it runs apt-get; otherwise it prints the apt-get line and fails.
# "architectures" adds i386, arm64 and armhf to dpkg for their libraries;
# "windows" brings the MinGW-w64 compilers, what the toolkit's own build
# needs (its sources come through apt-get source), Wine, NSIS and git (the
# packages store the last commit's time, so that two builds give the same
# bytes), osslsigncode to sign them and openssl for the tests' throwaway
# certificate; "fresh-root" what makes a minimal Debian root to try the first
# command in; "release" what scripts/release.sh needs beyond a build: the
# apt repository's reprepro, gnupg to sign and lintian to check a package.
# The names are those of every release in scripts/releases.sh; on another
# release it says so and stops before apt-get.
set -euo pipefail
source "$(dirname "$0")/releases.sh"
detect_release

# gettext compiles the translations and merges them into the menu entry;
# dpkg-dev's dpkg-shlibdeps works out a Debian package's dependencies, from
# the binaries that CPack finds with file.
build=(cmake make g++ pkgconf libwxgtk3.2-dev libgtk-3-dev gettext dpkg-dev file)
# The tests also get the D-Bus pieces that a desktop machine has (dbus-x11,
# gvfs, the desktop portal), which GTK starts when it finds them: the tests
# must keep to sessions of their own where they are. xsettingsd serves
# settings changed while a window is open, as a desktop does. Python makes
# the tests' pseudo-language; the fonts draw every language's script as
# Debian's language desktops do: DejaVu Arabic and Hebrew, Noto CJK Chinese
# and Korean, VL Gothic Japanese.
test=("${build[@]}" python3 fonts-dejavu-core fonts-noto-cjk fonts-vlgothic
      libgtest-dev libx11-dev xvfb xauth locales
      desktop-file-utils appstream lintian man-db
      python3-pyatspi at-spi2-core dbus-daemon xdotool openbox metacity weston x11-utils
      valgrind clang "$clang_runtime" dbus-x11 gvfs xdg-desktop-portal-gtk
      xsettingsd gnome-themes-extra)
foreign_architectures=()
install_options=()
case "${1:-build}" in
    build) wanted=("${build[@]}") ;;
    run)   wanted=("${build[@]}" xvfb xauth x11-utils imagemagick) ;;
    test)  wanted=("${test[@]}") ;;
    architectures)
           foreign_architectures=(i386 arm64 armhf)
           wanted=("${test[@]}" g++-i686-linux-gnu g++-aarch64-linux-gnu
                   g++-arm-linux-gnueabihf qemu-user)
           for arch in "${foreign_architectures[@]}"; do
               wanted+=("libwxgtk3.2-dev:$arch" "libgtk-3-dev:$arch" "pkgconf:$arch"
                        "libgtest-dev:$arch" "libx11-dev:$arch")
           done ;;
    windows)
           # 64-bit Wine only: its recommends would bring wine32 and, with
           # i386 added to dpkg, a second set of libraries. What Wine uses
           # of them here is named.
           install_options=(--no-install-recommends)
           wanted=(cmake make dpkg-dev gettext git python3 g++-mingw-w64-x86-64-posix
                   gcc-mingw-w64-x86-64-posix libz-mingw-w64-dev nasm googletest
                   wine wine64 fonts-wine libxrandr2 libxinerama1 libxcursor1 libxi6
                   libxrender1 libxcomposite1 libxfixes3 nsis zip unzip
                   xvfb xauth locales imagemagick osslsigncode openssl) ;;
    fresh-root)
           wanted=(debootstrap git) ;;
    release)
           wanted=("${build[@]}" reprepro gnupg lintian git) ;;
    *)     echo "usage: $0 build|run|test|architectures|windows|fresh-root|release" >&2; exit 2 ;;
esac

# A name without ":arch" means this machine's own architecture (or "all"):
# with foreign architectures added, dpkg lists one line per architecture.
native=$(dpkg --print-architecture)
installed() {
    local name=${1%%:*} arch=${1#*:}
    [ "$arch" = "$1" ] && arch=$native
    dpkg-query -W -f='${db:Status-Status} ${Architecture}\n' "$name" 2>/dev/null |
        grep -qE "^installed ($arch|all)$"
}

missing=()
for package in "${wanted[@]}"; do
    installed "$package" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

line="apt-get install -y ${install_options[*]} ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages. Install them with:" >&2
    for arch in "${foreign_architectures[@]}"; do
        echo "  sudo dpkg --add-architecture $arch" >&2
    done
    echo "  sudo apt-get update && sudo $line" >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
for arch in "${foreign_architectures[@]}"; do
    dpkg --print-foreign-architectures | grep -qx "$arch" || dpkg --add-architecture "$arch"
done
apt-get update -qq
$line -qq
