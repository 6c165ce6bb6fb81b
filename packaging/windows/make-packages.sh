#!/usr/bin/env bash
# Makes what a Windows user downloads from the built program: an installer
# (NSIS) and a portable zip, both named after the version, in OUT_DIR.
# The installer's own messages come from the catalogues in po/.
# Usage: make-packages.sh PROGRAM ICON VERSION OUT_DIR TOOLKIT_PREFIX COMPILER
# (the last two for the third-party notices: see make-notices.sh)
# Reproducible: every time stored is SOURCE_DATE_EPOCH (by default the time
# of the last commit), so the same program gives the same bytes.
# With SIGN_COMMAND set (a command signing the file it is given in place,
# as sign.sh does) the program, the installer and the uninstaller are
# signed; a signature holds its own time, so only unsigned packages repeat.
set -euo pipefail

program=$1 icon=$2 version=$3 out=$4 toolkit=$5 compiler=$6
here=$(cd "$(dirname "$0")" && pwd)
name=velmora-units-converter-$version-win64
# Exported: strip would otherwise stamp the program's header with the time
# of packaging, and makensis reads it too.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$here" log -1 --format=%ct 2>/dev/null || date +%s)}

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/$name"
x86_64-w64-mingw32-strip -o "$stage/$name/velmora-units-converter.exe" "$program"
signing=()
if [ -n "${SIGN_COMMAND:-}" ]; then
    $SIGN_COMMAND "$stage/$name/velmora-units-converter.exe"
    signing=("-DSIGN=$SIGN_COMMAND")
fi
"$here/make-notices.sh" "$toolkit" "$compiler" > "$stage/ThirdPartyNotices.txt"
# Windows notepad wants CR LF.
for text in "$here/README.txt" "$stage/ThirdPartyNotices.txt"; do
    sed 's/$/\r/' "$text" > "$stage/$name/${text##*/}"
done
find "$stage/$name" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

rm -f "$out/$name.zip"
(cd "$stage" && TZ=UTC zip -X -q -9 "$out/$name.zip" "$name" "$name/README.txt" \
                                  "$name/ThirdPartyNotices.txt" "$name/velmora-units-converter.exe")

size_kb=$(( ($(stat -c %s "$stage/$name/velmora-units-converter.exe") + 1023) / 1024 ))
python3 "$here/installer_texts.py" "$here/../../po" > "$stage/installer-texts.nsh"
makensis -V2 -INPUTCHARSET UTF8 \
    "-DVERSION=$version" "-DPROGRAM=$stage/$name/velmora-units-converter.exe" \
    "-DNOTICES=$stage/$name/ThirdPartyNotices.txt" \
    "-DICON=$icon" "-DSIZE_KB=$size_kb" "-DOUTFILE=$out/$name-setup.exe" \
    "-DTEXTS=$stage/installer-texts.nsh" \
    "${signing[@]}" "$here/installer.nsi"
