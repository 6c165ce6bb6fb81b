#!/usr/bin/env bash
# Under Wine: the installer's pages in the user's language, and an install
# through them whose finish page offers no start of the program; a silent
# install puts the program, its licence notices, its uninstaller, a Start
# menu shortcut and the entry of the list of installed apps in place; the
# installed program passes the end-to-end test and speaks English, German
# and Arabic (mirrored) as the user's language gives; a silent uninstall
# leaves none of them behind. Uses the WINEPREFIX of the caller.
# Usage: check_windows_install.sh SETUP.EXE GUI_TESTS.EXE
set -euo pipefail

setup=$1 gui_tests=$2
product="Velmora Units Converter"
dir="$WINEPREFIX/drive_c/Program Files/$product"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$product.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\VelmoraUnitsConverter'
fail() { echo "FAIL: $*" >&2; exit 1; }
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
# Wine's 64-bit loader, which Debian's "wine" passes over where wine32 is.
wine64() { "$(dirname "$0")/../../scripts/wine64.sh" "$@"; }
# The installer writes to the 64-bit view of the registry; a 32-bit reg.exe
# would read the 32-bit view unless asked for the other.
uninstall_entry() { wine64 reg query "$key" /reg:64 2>&1 | tr -d '\r'; }

# Runs the window tests' program under a locale, asking it to find that
# language: in_language LANGUAGE LOCALE GTEST_FILTER.
in_language() {
    LC_ALL=$2 CONVERTER_EXPECTED_LANGUAGE=$1 wine64 "$gui_tests" --gtest_filter="$3"
}
for spoken in :C.UTF-8 de:de_DE.UTF-8 ar:ar_EG.UTF-8; do
    CONVERTER_SETUP=$(wine64 winepath -w "$setup" | tr -d '\r') \
        in_language "${spoken%%:*}" "${spoken#*:}" 'Installer.*'
    wineserver -w
done

# The installer and uninstaller hand over to copies of themselves: wait for
# every Wine process, not only the one started.
wine64 "$setup" /S
wineserver -w

for file in "$dir/velmora-units-converter.exe" "$dir/ThirdPartyNotices.txt" "$dir/uninstall.exe" \
            "$shortcut"; do
    [ -f "$file" ] || fail "not installed: $file"
done
entry=$(uninstall_entry) || fail "no uninstall entry $key:"$'\n'"$entry"
expect_value() {
    grep -qE "^\s+$1\s+$2\s+$3\$" <<<"$entry" || fail "the uninstall entry has no $1 = $3:"$'\n'"$entry"
}
expect_value DisplayName REG_SZ "$product"
expect_value DisplayVersion REG_SZ '[0-9]+\.[0-9]+\.[0-9]+'
expect_value Publisher REG_SZ Velmora
expect_value DisplayIcon REG_SZ 'C:\\Program Files\\Velmora Units Converter\\velmora-units-converter\.exe,0'
expect_value UninstallString REG_SZ '"C:\\Program Files\\Velmora Units Converter\\uninstall\.exe"'
expect_value QuietUninstallString REG_SZ '"C:\\Program Files\\Velmora Units Converter\\uninstall\.exe" /S'

export CONVERTER_BINARY="C:\\Program Files\\$product\\velmora-units-converter.exe"
wine64 "$gui_tests" --gtest_filter='*EndToEnd*:ProgramFile.*'
for spoken in de:de_DE.UTF-8 ar:ar_EG.UTF-8; do
    in_language "${spoken%%:*}" "${spoken#*:}" 'ScreenReader.*'
done
unset CONVERTER_BINARY

wine64 "$dir/uninstall.exe" /S
wineserver -w
[ ! -e "$dir" ] || fail "left behind: $(ls -A "$dir")"
[ ! -e "$shortcut" ] || fail "left behind: $shortcut"
if entry=$(uninstall_entry); then
    fail "left behind: the registry key $key:"$'\n'"$entry"
fi
echo "installed, started and uninstalled cleanly"
