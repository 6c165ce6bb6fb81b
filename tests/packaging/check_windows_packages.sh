#!/usr/bin/env bash
# Checks what a Windows user downloads: the installer is a 64-bit Windows
# program, and the zip holds exactly the portable program, its README and
# the licence notices of the libraries linked into it, the program needing
# no DLL beyond Windows' own. Given the window tests'
# program, the zip's program, unpacked into a folder of its own, speaks
# German and Arabic (mirrored) under Wine (the caller's WINEPREFIX).
# Usage: check_windows_packages.sh SETUP.EXE PORTABLE.ZIP [GUI_TESTS.EXE]
set -euo pipefail

setup=$1 zip=$2 gui_tests=${3:-}
fail() { echo "FAIL: $*" >&2; exit 1; }

# A 64-bit Windows program, by its own PE header (file's words for one
# differ between releases).
windows_program() {
    local kind
    kind=$(x86_64-w64-mingw32-objdump -p "$1" 2>/dev/null |
           awk '/^Magic/ { magic = $3 } /^Subsystem/ { subsystem = $3 " " $4 }
                END { print magic, subsystem }')
    [ "$kind" = "(PE32+) (Windows GUI)" ] || fail "$2 is no 64-bit Windows program: $kind"
}

windows_program "$setup" "$setup"

name=$(basename "$zip" .zip)
listed=$(unzip -Z1 "$zip")
expected=$(printf '%s\n' "$name/" "$name/README.txt" "$name/ThirdPartyNotices.txt" \
                         "$name/velmora-units-converter.exe")
[ "$listed" = "$expected" ] || fail "the zip holds:"$'\n'"$listed"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
unzip -q "$zip" -d "$unpacked"
program=$unpacked/$name/velmora-units-converter.exe
windows_program "$program" "the zip's program"
for text in README.txt ThirdPartyNotices.txt; do
    grep -q $'\r$' "$unpacked/$name/$text" || fail "$text has no Windows line ends"
done
# Every library the program links in statically, with the notice its
# licence asks a binary's documentation to carry.
for notice in "wxWindows Library Licence" "PNG Reference Library License" \
              "Independent JPEG Group" "libjpeg-turbo" "Jean-loup Gailly and Mark Adler" \
              "winpthreads" "GCC Runtime Library Exception"; do
    grep -qF "$notice" "$unpacked/$name/ThirdPartyNotices.txt" ||
        fail "ThirdPartyNotices.txt lacks \"$notice\""
done
# The versions the notices name are those linked in: each library's own
# version text in the program (wxWidgets keeps only its major and minor
# version as text, in its build signature).
named() {
    sed -n "s/^  - $1 \([0-9.]*\) .*/\1/p" "$unpacked/$name/ThirdPartyNotices.txt" | tr -d '\r'
}
strings -a "$program" >"$unpacked/strings"
in_program() {
    grep -qF "$1" "$unpacked/strings" || fail "the notices name $2, but the program has no \"$1\""
}
wx=$(named wxWidgets) png=$(named libpng) jpeg=$(named libjpeg-turbo) zlib=$(named zlib)
gcc=$(sed -n 's/^  - the GCC \([0-9]*\) runtime.*/\1/p' "$unpacked/$name/ThirdPartyNotices.txt")
in_program "${wx%.*} (wchar_t," "wxWidgets $wx"
in_program "libpng version $png" "libpng $png"
in_program "libjpeg-turbo version $jpeg " "libjpeg-turbo $jpeg"
in_program " deflate $zlib Copyright" "zlib $zlib"
in_program "GCC: (GNU) $gcc" "GCC $gcc"
echo "notices: wxWidgets $wx, libpng $png, libjpeg-turbo $jpeg, zlib $zlib, GCC $gcc, as linked"

# Every DLL it imports is one that Windows itself ships.
windows_dlls='^(advapi32|comctl32|comdlg32|gdi32|gdiplus|imm32|kernel32|msimg32|msvcrt|ole32|oleacc|oleaut32|rpcrt4|shell32|shlwapi|user32|uxtheme|version|winmm|winspool\.drv|ws2_32|uuid|usp10|dwmapi)(\.dll)?$'
imports=$(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z')
[ -n "$imports" ] || fail "no imports found"
for dll in $imports; do
    [[ $dll =~ $windows_dlls ]] || fail "the program needs $dll"
done
echo "imports: $(echo $imports)"

if [ -n "$gui_tests" ]; then
    wine64() { "$(dirname "$0")/../../scripts/wine64.sh" "$@"; }
    # Its catalogues are inside it: any folder will do.
    folder="$WINEPREFIX/drive_c/users/Public/Portable Velmora"
    rm -rf "$folder"
    mkdir -p "$folder"
    cp "$program" "$folder/"
    for spoken in de:de_DE.UTF-8 ar:ar_EG.UTF-8; do
        LC_ALL=${spoken#*:} CONVERTER_EXPECTED_LANGUAGE=${spoken%%:*} \
        CONVERTER_BINARY='C:\users\Public\Portable Velmora\velmora-units-converter.exe' \
            wine64 "$gui_tests" --gtest_filter='ScreenReader.*' || fail "in ${spoken%%:*}"
    done
    rm -rf "$folder"
fi
