#!/usr/bin/env bash
# The translations as a translator and a release need them: the template
# holds every text the sources and the menu entry mark for translation,
# every listed catalogue translates each of them, none fuzzy, passing
# gettext's checks, and no unit name in any list can be taken for another
# or for a local unit of another size (check_unit_names.py), which a
# namesake planted in a copy shows.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
po=$source_dir/po
template=$po/velmora-units-converter.pot
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# The template's texts and their notes to translators: not its creation
# date, nor where in the sources each text stands.
entries() { grep -vE '^("POT-Creation-Date:|#:)' "$1"; }
"$source_dir/scripts/make-pot.sh" "$scratch/fresh.pot"
if ! diff -u <(entries "$template") <(entries "$scratch/fresh.pot"); then
    fail "po/velmora-units-converter.pot is not current: cmake --build build --target pot"
fi

texts=$(msgattrib --no-obsolete "$template" | grep -c '^msgid ' || true)
texts=$((texts - 1))
for language in $(grep -v '^#' "$po/LINGUAS"); do
    catalogue=$po/$language.po
    [ -f "$catalogue" ] || { fail "$language is listed but has no catalogue"; continue; }
    statistics=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$catalogue" 2>&1) ||
        { fail "$language: $statistics"; continue; }
    [ "$statistics" = "$texts translated messages." ] ||
        fail "$language: $statistics (the template has $texts texts)"
    msgcmp "$catalogue" "$template" || fail "$language lacks texts of the template"
    echo "$language: $statistics"
done
python3 "$source_dir/tests/catalogues/check_unit_names.py" "$source_dir" || status=1

# The unit-name check catches the local namesakes it is given: the
# Indonesian ons of 100 g and a bare French brasse, planted in copies.
planted=$scratch/planted
mkdir -p "$planted/po" "$planted/catalogue"
cp "$po"/*.po "$po/LINGUAS" "$po/local-namesakes.md" "$planted/po/"
cp "$source_dir/catalogue/unit_tables.h" "$planted/catalogue/"
plant() {   # LANGUAGE MSGID MSGSTR
    python3 - "$planted/po/$1.po" "$2" "$3" <<'PLANT'
import sys
path, msgid, msgstr = sys.argv[1:]
lines = open(path, encoding="utf-8").read().split("\n")
at = lines.index(f'msgid "{msgid}"')
lines[at + 1] = f'msgstr "{msgstr}"'
open(path, "w", encoding="utf-8").write("\n".join(lines))
PLANT
}
plant id ounces "ons (oz)"
plant fr fathoms brasses
python3 "$source_dir/tests/catalogues/check_unit_names.py" "$planted" 2>"$scratch/caught" >/dev/null &&
    fail "the unit-name check passes catalogues with namesakes planted"
for caught in "id: 'ounces' is shown as 'ons (oz)'" "fr: 'fathoms' is shown as 'brasses'"; do
    grep -qF "$caught" "$scratch/caught" || fail "the planted \"$caught\" was not caught"
done
exit $status
