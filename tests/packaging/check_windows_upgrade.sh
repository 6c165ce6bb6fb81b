#!/usr/bin/env bash
# Under Wine, the installer over what is already there: an earlier version,
# installed into a folder of the user's choice with one file more than this
# version ships, is replaced in that same folder (its directory page saying
# which version it replaces), leaving one uninstall entry with the new
# version, one Start menu shortcut and none of the earlier files (the page
# in English and in German, as the user's language gives); while the
# installed program runs, neither a silent install nor a silent uninstall
# changes anything, both ending with a non-zero exit code, and an install
# through the pages asks to close the program, Cancel changing nothing; the
# earlier installer over the newer install stops likewise, unless given
# /ALLOWDOWNGRADE. Starts and ends with nothing installed; uses the
# caller's WINEPREFIX.
# Usage: check_windows_upgrade.sh SETUP.EXE PORTABLE.ZIP VERSION [GUI_TESTS.EXE]
set -euo pipefail

setup=$1 zip=$2 version=$3 gui_tests=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
product="Velmora Units Converter"
exe=velmora-units-converter.exe
earlier=0.1.0
folder='C:\Tools\Velmora'
dir="$WINEPREFIX/drive_c/Tools/Velmora"
default_dir="$WINEPREFIX/drive_c/Program Files/$product"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\VelmoraUnitsConverter'
fail() { echo "FAIL: $*" >&2; exit 1; }
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
wine64() { "$here/../../scripts/wine64.sh" "$@"; }
value() {
    wine64 reg query "$key" /v "$1" /reg:64 2>/dev/null | tr -d '\r' |
        awk -v name="$1" '$1 == name { $1 = $2 = ""; sub(/^ +/, ""); print }'
}
# Runs a Windows program and prints its exit code, failing on none.
exit_code() {
    local code=0
    wine64 "$@" || code=$?
    echo "$code"
}

[ "$(printf '%s\n' "$earlier" "$version" | sort -V | head -n 1)" = "$earlier" ] &&
    [ "$earlier" != "$version" ] || fail "version $version is not newer than $earlier"
[ ! -e "$dir" ] && [ ! -e "$default_dir" ] || fail "something is installed already"

# The earlier version: this installer with a lower version and one file more,
# which its uninstaller removes again, from the zip's program and notices.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unzip -q -j "$zip" -d "$scratch"
echo "shipped by $earlier only" >"$scratch/earlier-only.txt"
cat >"$scratch/earlier.nsi" <<EOF
!include "$here/../../packaging/windows/installer.nsi"
Section
    File "$scratch/earlier-only.txt"
SectionEnd
Section "un.earlier"
    Delete "\$INSTDIR\\earlier-only.txt"
    RMDir "\$INSTDIR"
SectionEnd
EOF
python3 "$here/../../packaging/windows/installer_texts.py" "$here/../../po" \
    >"$scratch/installer-texts.nsh"
makensis -V2 -INPUTCHARSET UTF8 "-DVERSION=$earlier" "-DPROGRAM=$scratch/$exe" \
    "-DNOTICES=$scratch/ThirdPartyNotices.txt" "-DICON=$here/../../resources/VLicon.ico" \
    -DSIZE_KB=1 "-DOUTFILE=$scratch/earlier-setup.exe" "-DTEXTS=$scratch/installer-texts.nsh" \
    "$scratch/earlier.nsi"

code=$(exit_code "$scratch/earlier-setup.exe" /S "/D=$folder")
wineserver -w
[ "$code" = 0 ] && [ -f "$dir/earlier-only.txt" ] && [ "$(value DisplayVersion)" = "$earlier" ] ||
    fail "the earlier version did not install into $folder (exit code $code)"

if [ -n "$gui_tests" ]; then
    # Each case: the user's language, its locale (C is English, as are Wine's
    # pages there) and the page's text in it.
    while IFS='|' read -r spoken locale text; do
        LC_ALL=$locale CONVERTER_EXPECTED_LANGUAGE=$spoken \
        CONVERTER_SETUP=$(wine64 winepath -w "$setup" </dev/null | tr -d '\r') CONVERTER_SETUP_TEXT=$text \
            wine64 "$gui_tests" --gtest_filter='Installer.NamesTheVersionItReplaces' </dev/null |
            tee "$scratch/page"
        wineserver -w </dev/null
        grep -q '^\[  PASSED  \] 1 test\.' "$scratch/page" ||
            fail "the directory page was not checked in ${spoken:-English}"
    done <<CASES
|C.UTF-8|Version $earlier is installed in $folder; this installs version $version.
de|de_DE.UTF-8|Version $earlier ist in $folder installiert; hiermit wird Version $version installiert.
CASES
fi

code=$(exit_code "$setup" /S)
wineserver -w
[ "$code" = 0 ] || fail "the upgrade ended with exit code $code"
[ -f "$dir/$exe" ] && [ -f "$dir/uninstall.exe" ] || fail "the upgrade is not in $folder"
[ ! -e "$dir/earlier-only.txt" ] || fail "the earlier version's own file is left"
[ ! -e "$default_dir" ] || fail "the upgrade went to the default folder"
[ "$(value DisplayVersion)" = "$version" ] && [ "$(value InstallLocation)" = "$folder" ] ||
    fail "the uninstall entry reads $(value DisplayVersion) in $(value InstallLocation)"
# One entry of the program among all installed apps, and one shortcut.
entries=$(grep -c "^\"DisplayName\"=\"$product\"" "$WINEPREFIX/system.reg" || true)
[ "$entries" = 1 ] || fail "$entries uninstall entries name $product"
shortcuts=$(grep -rlaF "$folder\\$exe" "$menu" | wc -l)
[ "$shortcuts" = 1 ] && [ -f "$menu/$product.lnk" ] ||
    fail "$shortcuts Start menu shortcuts lead to the program:"$'\n'"$(ls -R "$menu")"

# What is installed, to compare after each refused run.
installed() {
    (cd "$dir" && sha256sum ./*) && value DisplayVersion && value InstallLocation && ls "$menu"
}
before=$(installed)
unchanged() { [ "$(installed)" = "$before" ] || fail "$1 changed what was installed"; }

# Started by the script itself, not in a subshell: $! is then Wine's process.
"$here/../../scripts/wine64.sh" "$dir/$exe" &
program=$!
# Wine maps the program's file into its process as it starts.
for _ in $(seq 600); do
    grep -qF "$dir/$exe" "/proc/$program/maps" 2>/dev/null && break
    sleep 0.1
done
grep -qF "$dir/$exe" "/proc/$program/maps" || fail "the installed program did not start"
# The uninstaller run in place (_?=) gives its own exit code rather than
# that of its copy's start.
install_code=$(exit_code "$setup" /S)
uninstall_code=$(exit_code "$dir/uninstall.exe" /S "_?=$folder")
if [ -n "$gui_tests" ]; then
    asked=$(LC_ALL=C.UTF-8 CONVERTER_SETUP=$(wine64 winepath -w "$setup" | tr -d '\r') \
            CONVERTER_SETUP_TEXT="$product is running from $folder. Close it, then choose Retry." \
                wine64 "$gui_tests" --gtest_filter='Installer.AsksToCloseTheRunningProgram' 2>&1 || true)
fi
kill "$program"
wait "$program" || true
wineserver -w
[ "$install_code" = 2 ] || fail "the install over the running program ended with exit code $install_code"
[ "$uninstall_code" = 2 ] || fail "the uninstall of the running program ended with exit code $uninstall_code"
if [ -n "$gui_tests" ]; then
    echo "$asked"
    grep -q '^\[  PASSED  \] 1 test\.' <<<"$asked" || fail "the installer did not ask to close the program"
fi
unchanged "an install or an uninstall while the program ran"

code=$(exit_code "$scratch/earlier-setup.exe" /S)
wineserver -w
[ "$code" = 3 ] || fail "the older installer over the newer install ended with exit code $code"
unchanged "the older installer"
code=$(exit_code "$scratch/earlier-setup.exe" /S /ALLOWDOWNGRADE)
wineserver -w
[ "$code" = 0 ] && [ "$(value DisplayVersion)" = "$earlier" ] && [ -f "$dir/earlier-only.txt" ] ||
    fail "the older installer with /ALLOWDOWNGRADE did not install it (exit code $code)"

wine64 "$dir/uninstall.exe" /S
wineserver -w
[ ! -e "$dir" ] || fail "left behind: $(ls -A "$dir")"
echo "upgraded in place from $earlier to $version; refused over a running program and as a downgrade"
