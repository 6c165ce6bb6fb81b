#!/usr/bin/env bash
# Builds the converter for 64-bit Windows with Debian's MinGW-w64 compilers
# against a static toolkit made from Debian's own sources, and tests it under
# Wine (64-bit, a private prefix, on a private Xvfb when there is no display):
# the logic, window and decimal-comma suites, the window at 150 % and 200 %, in
# a high-contrast colour scheme and with a larger message font, the installer
# and the portable zip (contents, reproducible bytes, a silent install, the
# installed program end to end, a silent uninstall), the installer over an
# earlier version, over the running program and over a newer version, and
# the packages signed with a throwaway certificate.
# Ends with "N passed, M failed" over its steps and fails if any step did.
set -uo pipefail
cd "$(dirname "$0")/.."

# Wine's programs and these checks share one display (a private Xvfb when
# none is given), in a session of their own: Wine's D-Bus clients would
# otherwise have dbus-launch start a bus for the display, and note it in
# the user's home.
if [ -z "${OWN_SESSION:-}" ]; then
    exec tests/session/own_session.sh "$0" "$@"
fi

scripts/install-deps.sh windows || exit 1
scripts/ensure-locale.sh de_DE.UTF-8 ar_EG.UTF-8 || exit 1

build=$PWD/build-windows
toolchain=$PWD/cmake/x86_64-w64-mingw32.cmake
jobs=$(nproc)
# The newest release's version, which the build and its packages carry.
version=$(sed -n 's/^\([0-9][0-9.]*\) .*/\1/p' packaging/releases | head -n 1)
package=velmora-units-converter-$version-win64

source scripts/steps.sh

# A Windows of its own: no Mono or Gecko installer prompts, no debug chatter,
# and no Start menu entries or icons copied to the user's own desktop menus.
export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine's 64-bit loader, which Debian's "wine" passes over where wine32 is
# installed beside it.
wine64() { "$PWD/scripts/wine64.sh" "$@"; }
# Wine's server and its programs end with the run, whichever way it ends.
trap 'wineserver -k 2>/dev/null' EXIT
# No window manager runs on the display: Wine draws the frames itself, as
# Windows does, rather than wait two seconds on each window for a manager.
new_wine_prefix() {
    wineserver -k 2>/dev/null
    rm -rf "$WINEPREFIX"
    wine64 wineboot --init && wineserver -w &&
        wine64 reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null &&
        wineserver -w
}
set_colours() {
    while [ $# -ge 2 ]; do
        wine64 reg add 'HKCU\Control Panel\Colors' /v "$1" /t REG_SZ /d "$2" /f >/dev/null || return 1
        shift 2
    done
    wineserver -w
}
set_scale() {
    wine64 reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null &&
        wineserver -w
}

toolkit() {
    prefix=$(scripts/windows-toolkit.sh "$build/toolkit" | tail -n 1) && [ -d "$prefix" ]
}
configure_and_build() {
    local dir=$1
    shift
    # A toolkit of another recipe has another prefix: look for it anew.
    cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_PREFIX_PATH="$prefix" \
          -UwxWidgets_DIR -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
        cmake --build "$dir" --parallel "$jobs" "$@"
}
suites() {
    (cd "$build" && ctest --output-on-failure --no-tests=error --timeout 300 "$@")
}
# The whole window suite at a screen scale, in DPI (96 is 100 %).
suites_at_scale() {
    local status
    set_scale "$1" || return 1
    suites -R '^gui_tests$'
    status=$?
    set_scale 96
    return $status
}
# The whole window suite under a dark high-contrast colour scheme (as
# Windows' "High Contrast Black": white text on black), the user's own
# colours put back afterwards.
suites_in_high_contrast() {
    local saved='C:\colours.reg' status
    wine64 reg export 'HKCU\Control Panel\Colors' "$saved" /y >/dev/null || return 1
    set_colours Window "0 0 0" WindowText "255 255 255" ButtonFace "0 0 0" \
                ButtonText "255 255 255" Hilight "26 235 255" HilightText "0 0 0" \
                GrayText "63 242 0" || return 1
    suites -R '^gui_tests$'
    status=$?
    wine64 reg import "$saved" >/dev/null && wineserver -w || return 1
    return $status
}
# The window suite with the system's message font, which the toolkit takes
# its default font from, at twice its height (as Windows' Text size setting
# enlarges it), the user's own font put back afterwards.
suites_with_larger_text() {
    local key='HKCU\Control Panel\Desktop\WindowMetrics' saved='C:\metrics.reg'
    local font height hex status
    wine64 reg export "$key" "$saved" /y >/dev/null || return 1
    font=$(wine64 reg query "$key" /v MessageFont | tr -d '\r' |
           awk '$1 == "MessageFont" { print $3 }')
    [ ${#font} -ge 8 ] || { echo "no message font in $key" >&2; return 1; }
    # A LOGFONT: its first four bytes are the height, a little-endian int32.
    height=$((16#${font:6:2}${font:4:2}${font:2:2}${font:0:2}))
    [ "$height" -lt $((1 << 31)) ] || height=$((height - (1 << 32)))
    printf -v hex '%08X' $((height * 2 & 0xFFFFFFFF))
    wine64 reg add "$key" /v MessageFont /t REG_BINARY \
         /d "${hex:6:2}${hex:4:2}${hex:2:2}${hex:0:2}${font:8}" /f >/dev/null &&
        wineserver -w || return 1
    suites -L larger_text
    status=$?
    wine64 reg import "$saved" >/dev/null && wineserver -w || return 1
    return $status
}
packages() {
    rm -f "$build/$package"*
    cmake --build "$build" --target windows_packages &&
        tests/packaging/check_windows_packages.sh "$build/$package-setup.exe" "$build/$package.zip" \
                                                  "$build/tests/gui_tests.exe"
}
# A second build in another directory gives the same bytes.
reproducible() {
    local again=$build/again
    configure_and_build "$again" --target windows_packages >/dev/null &&
        cmp "$build/$package-setup.exe" "$again/$package-setup.exe" &&
        cmp "$build/$package.zip" "$again/$package.zip"
}
installed() {
    tests/packaging/check_windows_install.sh "$build/$package-setup.exe" "$build/tests/gui_tests.exe"
}
# Over an earlier install, the running program and a newer install.
upgrade() {
    tests/packaging/check_windows_upgrade.sh "$build/$package-setup.exe" "$build/$package.zip" \
                                             "$version" "$build/tests/gui_tests.exe"
}
# The second build's packages made again, signed: the first build's stay
# as built for the steps above.
signatures() {
    tests/packaging/check_windows_signatures.sh "$build/again" "$package"
}

step "toolkit for Windows" toolkit
step "build" configure_and_build "$build"
step "Wine prefix" new_wine_prefix
step "logic, window and decimal comma tests under Wine" suites -LE larger_text
step "window tests at 150 %" suites_at_scale 144
step "window tests at 200 %" suites_at_scale 192
step "window tests in a high-contrast colour scheme" suites_in_high_contrast
step "window tests with the message font twice its height" suites_with_larger_text
step "installer and zip" packages
step "installer and zip built again: the same bytes" reproducible
step "silent install, the installed program, silent uninstall" installed
step "installer over an earlier version, the running program and a newer version" upgrade
step "program, installer and uninstaller signed and verified" signatures

steps_summary
