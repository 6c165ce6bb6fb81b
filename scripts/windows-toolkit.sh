#!/usr/bin/env bash
# Builds the toolkit for 64-bit Windows, static, from Debian's own source
# packages (wxwidgets3.2, with libpng1.6 and libjpeg-turbo, which Debian's
# repack of the toolkit leaves out; zlib comes from libz-mingw-w64-dev).
# Prints the install prefix as its last line, for CMAKE_PREFIX_PATH.
#
# The prefix is kept under /var/cache (or in the work directory when that is
# not writable), named after a hash of the recipe: this script, the toolchain
# file, the compilers and the exact source packages. A second run with the
# same recipe reuses it; any change builds anew.
# Usage: windows-toolkit.sh [WORK_DIR]     (default build-windows/toolkit)
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(realpath -m "${1:-build-windows/toolkit}")
toolchain=$PWD/cmake/x86_64-w64-mingw32.cmake
jobs=$(nproc)
mkdir -p "$work"

# Source entries of the machine's own repositories, in a private list
# directory: the machine's apt set-up is left as it is.
apt_dir=$work/apt
rm -rf "$apt_dir"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/sources.list.d"
for file in /etc/apt/sources.list.d/*.sources; do
    [ -e "$file" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$file" > "$apt_dir/sources.list.d/${file##*/}"
done
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$file" ] || continue
    sed -n 's/^deb \(.*\)/deb-src \1/p' "$file" > "$apt_dir/sources.list.d/${file##*/}.list"
done
apt_options=(-o Dir::Etc::SourceList=/dev/null
             -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
             -o "Dir::State::Lists=$apt_dir/lists"
             -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
             -o APT::Sandbox::User=root)
# A repository without sources only warns; a missing package fails below.
apt-get "${apt_options[@]}" update -qq || true

# Downloads the newest version of a source package that the mirror serves
# (an index can name a version whose files are not there yet) and unpacks it.
sources=$work/sources
mkdir -p "$sources"
fetch() {
    local package=$1 version dir
    for version in $(apt-cache "${apt_options[@]}" showsrc "$package" |
                     sed -n 's/^Version: //p' | sort -rVu); do
        dir=$sources/$package-${version#*:}
        if [ -d "$dir/unpacked" ]; then
            echo "$dir"
            return 0
        fi
        rm -rf "$dir"
        mkdir -p "$dir"
        if (cd "$dir" && apt-get "${apt_options[@]}" source --download-only -qq \
                "$package=$version" >/dev/null 2>&1); then
            dpkg-source --no-check -x "$dir"/*.dsc "$dir/unpacked" >/dev/null
            echo "$dir"
            return 0
        fi
        rm -rf "$dir"
    done
    echo "no source of $package could be fetched" >&2
    return 1
}
wx_dir=$(fetch wxwidgets3.2)
png_dir=$(fetch libpng1.6)
jpeg_dir=$(fetch libjpeg-turbo)

key=$( { cat "$0" "$toolchain" "$wx_dir"/*.dsc "$png_dir"/*.dsc "$jpeg_dir"/*.dsc
         x86_64-w64-mingw32-g++-posix --version
         dpkg-query -W libz-mingw-w64-dev nasm; } | sha256sum | cut -c1-16)
cache_root=/var/cache/velmora-units-converter
mkdir -p "$cache_root" 2>/dev/null && [ -w "$cache_root" ] || cache_root=$work
prefix=$cache_root/windows-toolkit-$key
if [ -f "$prefix/.complete" ]; then
    echo "Toolkit for Windows: cached" >&2
    echo "$prefix"
    exit 0
fi

echo "Toolkit for Windows: building (about 11 minutes of two cores)" >&2
# Installed in place (the toolkit's CMake package names its libraries by
# absolute path); only a finished build gets the mark that a later run trusts.
rm -rf "$prefix" "$work/build"
mkdir -p "$prefix"
zlib=(-DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include
      -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a)
# Builds and installs one library; its (long) log is shown only on failure.
configure() {
    local name=$1 source=$2 log=$work/$1.log
    shift 2
    echo "  $name" >&2
    if ! { cmake -S "$source" -B "$work/build/$name" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
                 -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
                 -DCMAKE_PREFIX_PATH="$prefix" --no-warn-unused-cli \
                 -DCMAKE_C_FLAGS="-ffile-prefix-map=$source=$name" \
                 -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$source=$name" "$@" &&
           cmake --build "$work/build/$name" --parallel "$jobs" &&
           cmake --install "$work/build/$name"; } >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        return 1
    fi
}

configure libpng "$png_dir/unpacked" "${zlib[@]}" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF
configure libjpeg "$jpeg_dir/unpacked" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF \
    -DREQUIRE_SIMD=ON -DCMAKE_ASM_NASM_COMPILER=nasm
# Only the base and core libraries are used: the rest is switched off.
configure wxWidgets "$wx_dir/unpacked" "${zlib[@]}" \
    -DPNG_PNG_INCLUDE_DIR="$prefix/include" -DPNG_LIBRARY="$prefix/lib/libpng16.a" \
    -DJPEG_INCLUDE_DIR="$prefix/include" -DJPEG_LIBRARY="$prefix/lib/libjpeg.a" \
    -DwxBUILD_SHARED=OFF -DwxBUILD_SAMPLES=OFF -DwxBUILD_TESTS=OFF -DwxBUILD_DEMOS=OFF \
    -DwxUSE_ZLIB=sys -DwxUSE_LIBPNG=sys -DwxUSE_LIBJPEG=sys -DwxUSE_LIBTIFF=OFF \
    -DwxUSE_EXPAT=OFF -DwxUSE_XML=OFF -DwxUSE_XRC=OFF -DwxUSE_HTML=OFF \
    -DwxUSE_WXHTML_HELP=OFF -DwxUSE_DEBUGREPORT=OFF -DwxUSE_WEBVIEW=OFF \
    -DwxUSE_MEDIACTRL=OFF -DwxUSE_STC=OFF -DwxUSE_RICHTEXT=OFF -DwxUSE_AUI=OFF \
    -DwxUSE_PROPGRID=OFF -DwxUSE_RIBBON=OFF -DwxUSE_OPENGL=OFF -DwxUSE_LIBLZMA=OFF

# The licences of what is linked into the program, from the very sources
# built, for the notices the packages carry (packaging/windows/make-notices.sh).
mkdir -p "$prefix/licences"
cp "$wx_dir/unpacked/docs/licence.txt" "$prefix/licences/wxWidgets.txt"
cp "$png_dir/unpacked/LICENSE" "$prefix/licences/libpng.txt"
cp "$jpeg_dir/unpacked/LICENSE.md" "$prefix/licences/libjpeg-turbo.txt"

touch "$prefix/.complete"
rm -rf "$work/build"
echo "$prefix"
