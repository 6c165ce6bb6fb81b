#!/usr/bin/env bash
# Writes ThirdPartyNotices.txt for the Windows program: every library linked
# into it, each with the version its headers gave the build and the licence
# text of the very sources it was built from, so that a toolkit built from
# another release's sources is never described by an older one's notices.
# Usage: make-notices.sh TOOLKIT_PREFIX COMPILER > ThirdPartyNotices.txt
#   TOOLKIT_PREFIX  what scripts/windows-toolkit.sh printed (its licences/
#                   holds the licence files of wxWidgets, libpng and
#                   libjpeg-turbo from the sources it built)
#   COMPILER        the MinGW-w64 C++ compiler the program was built with
set -euo pipefail

prefix=$1 compiler=$2
here=$(cd "$(dirname "$0")" && pwd)
licences=$prefix/licences
wx_include=$(dirname "$(dirname "$(find "$prefix/include" -path '*/wx/version.h' | head -n 1)")")

# The versions as the compiler reads them from the headers the program was
# compiled against, one "name=version" line each.
versions=$("$compiler" -E -P -x c++ -I"$prefix/include" -I"$wx_include" - <<'HEADERS' |
#include <wx/version.h>
#include <png.h>
#include <jconfig.h>
#include <zlib.h>
version:wx=wxMAJOR_VERSION . wxMINOR_VERSION . wxRELEASE_NUMBER
version:png=PNG_LIBPNG_VER_STRING
version:jpeg=LIBJPEG_TURBO_VERSION
version:zlib=ZLIB_VERSION
version:mingw=__MINGW64_VERSION_MAJOR . __MINGW64_VERSION_MINOR . __MINGW64_VERSION_BUGFIX
version:gcc=__GNUC__
HEADERS
    sed -n 's/^version:\([a-z]*\)=/\1=/p' | tr -d ' "')
version() { sed -n "s/^$1=//p" <<<"$versions"; }
wx=$(version wx) png=$(version png) jpeg=$(version jpeg)
zlib=$(version zlib) mingw=$(version mingw) gcc=$(version gcc)
for value in "$wx" "$png" "$jpeg" "$zlib" "$mingw" "$gcc"; do
    [[ $value =~ ^[0-9]+(\.[0-9]+)*$ ]] ||
        { echo "make-notices.sh: the headers gave no versions: $versions" >&2; exit 1; }
done
zlib_header=$(echo '#include <zlib.h>' | "$compiler" -x c -M - | tr ' \\' '\n\n' | grep '/zlib\.h$')

rule=------------------------------------------------------------------------
section() {
    printf '%s\n%s\n%s\n\n' "$rule" "$1" "$rule"
}
# A licence text without the blank lines it ends with.
text() {
    sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' "$@"
}

cat <<EOF
Velmora Units Converter for Windows: third-party notices
========================================================

velmora-units-converter.exe contains the following libraries, linked into
the program. Their copyright notices and licences follow.

  - wxWidgets $wx (wxWindows Library Licence)
  - libpng $png (PNG Reference Library License version 2)
  - libjpeg-turbo $jpeg (IJG License, Modified BSD License, zlib License)
  - zlib $zlib (zlib License)
  - winpthreads from MinGW-w64 $mingw (MIT License; pthread.h BSD-style)
  - the GCC $gcc runtime: libstdc++ and libgcc (GPL 3 with the GCC Runtime
    Library Exception)

EOF
section "wxWidgets $wx"
text "$licences/wxWidgets.txt"
echo
section "libpng $png"
text "$licences/libpng.txt"
echo
section "libjpeg-turbo $jpeg"
# The acknowledgement the IJG licence asks a binary's documentation for.
printf 'This software is based in part on the work of the Independent JPEG Group.\n\n'
text "$licences/libjpeg-turbo.txt"
echo
section "zlib $zlib"
# zlib's licence is the opening comment of its header, from the copyright
# line to the authors' addresses.
sed -n '/^ *Copyright (C)/,/madler@/{s/^  //;p}' "$zlib_header"
echo
section "winpthreads (MinGW-w64 $mingw)"
text "$here/notices/winpthreads.txt"
echo
section "GCC $gcc runtime (libstdc++, libgcc)"
text "$here/notices/gcc-runtime.txt"
