#!/usr/bin/env bash
# Instructions executed from launch to exit by a start-up that shows the
# window, paints it once and ends, the converter against a bare frame and
# against a program showing the same eleven controls with nothing of the
# converter's own, as counted by callgrind (repeatable where wall times are
# not), in English and in German.
# Usage: bench/instructions.sh
set -euo pipefail
source "$(dirname "$0")/common.sh"

ensure_built converter_exercise bare_frame bare_controls
start_display
out=$(mktemp -d)
trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$out"' EXIT

count() {
    LC_ALL=$3 valgrind --tool=callgrind --callgrind-out-file="$out/$1" "$2" first-paint \
        >/dev/null 2>&1
    awk '/^summary:/ { print $2 }' "$out/$1"
}
# In English (the C.UTF-8 locale) and in German, whose words the converter
# reads from its catalogue; the controls' program shows its numbers in the
# same locale.
bare=$(count bare "$build_dir/bin/bare_frame" C.UTF-8)
echo "instructions from launch to exit (first paint, then close), millions"
printf '%-34s %12s %12s\n' "" "instructions" "converter/"
printf '%-34s %12.1f\n' "bare frame" "$(awk -v b="$bare" 'BEGIN { print b / 1e6 }')"
for locale in C.UTF-8 de_DE.UTF-8; do
    controls=$(count "controls-$locale" "$build_dir/bin/bare_controls" "$locale")
    conv=$(count "converter-$locale" "$build_dir/bin/converter_exercise" "$locale")
    awk -v k="$controls" -v c="$conv" -v l="$locale" 'BEGIN {
        printf "%-34s %12.1f %12.3f\n", "same eleven controls, " l, k / 1e6, c / k
        printf "%-34s %12.1f\n", "converter, " l, c / 1e6
    }'
done
cp "$out/converter-C.UTF-8" "$out/converter"

echo
echo "where the converter's instructions go (inclusive, millions)"
# Inlined code splits a function over several source files; the largest
# entry is the whole function.
callgrind_annotate --inclusive=yes "$out/converter" 2>/dev/null |
    sed -nE 's/^ *([0-9,]+) +\([ 0-9.]+%\)  [^: ]*:([A-Za-z_~][A-Za-z0-9_:~]*)\(.*/\1 \2/p' |
    grep -E ' (wxFrame::Create|mainWin::CreateControls|wxXPMDecoder::ReadData|wxUILocale::GetLayoutDirection|wxChoice::DoGetBestSize|mainWin::~mainWin|mainWin::OnConvertClick|mainWin::Init|MakeAccessible)$' |
    awk '{ gsub(",", "", $1); if ( $1 + 0 > cost[$2] + 0 ) cost[$2] = $1 + 0 }
         END { for ( f in cost ) printf "%10.1f  %s\n", cost[f] / 1e6, f }' | sort -rn
