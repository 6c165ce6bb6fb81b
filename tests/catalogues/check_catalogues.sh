#!/usr/bin/env bash
# The translations as a translator and a release need them: the template
# holds every text the sources and the menu entry mark for translation,
# every listed catalogue translates each of them, none fuzzy, passing
# gettext's checks, and no unit name in any list can be taken for another
# or for a local unit of another size (check_unit_names.py, which also
# plants each row's local name in a copy and requires it caught).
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

exit $status
