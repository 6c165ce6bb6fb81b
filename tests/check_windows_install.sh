#!/usr/bin/env bash
# Under Wine: a silent install puts the program, its uninstaller, a Start
# menu shortcut and the entry of the list of installed apps in place; the
# installed program passes the end-to-end test; a silent uninstall leaves
# none of them behind. Uses the WINEPREFIX of the caller.
# Usage: check_windows_install.sh SETUP.EXE GUI_TESTS.EXE
set -euo pipefail

setup=$1 gui_tests=$2
product="Velmora Units Converter"
dir="$WINEPREFIX/drive_c/Program Files/$product"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$product.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\VelmoraUnitsConverter'
fail() { echo "FAIL: $*" >&2; exit 1; }
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
# The installer writes to the 64-bit view of the registry; where 32-bit Wine
# is installed beside 64-bit, "wine reg" is the 32-bit reg.exe, which reads
# the 32-bit view unless asked for the other.
uninstall_entry() { wine reg query "$key" /reg:64 2>&1 | tr -d '\r'; }

# The installer and uninstaller hand over to copies of themselves: wait for
# every Wine process, not only the one started.
wine "$setup" /S
wineserver -w

for file in "$dir/velmora-units-converter.exe" "$dir/uninstall.exe" "$shortcut"; do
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

CONVERTER_BINARY="C:\\Program Files\\$product\\velmora-units-converter.exe" \
    wine "$gui_tests" --gtest_filter='*EndToEnd*:ProgramFile.*'

wine "$dir/uninstall.exe" /S
wineserver -w
[ ! -e "$dir" ] || fail "left behind: $(ls -A "$dir")"
[ ! -e "$shortcut" ] || fail "left behind: $shortcut"
if entry=$(uninstall_entry); then
    fail "left behind: the registry key $key:"$'\n'"$entry"
fi
echo "installed, started and uninstalled cleanly"
