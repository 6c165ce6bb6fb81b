#!/usr/bin/env bash
# The translations as a translator and a release need them: the template
# holds every text the sources and the menu entry mark for translation,
# every listed catalogue translates each of them, none fuzzy, passing
# gettext's checks; every language is in the files a translator adds or
# touches, its blanks and keywords as the English ones (check_languages.py);
# and no unit name in any list can be taken for another or for a local unit
# of another size (check_unit_names.py, which also plants each row's local
# name in a copy and requires it caught); the installer's messages reach
# NSIS as written (check_installer_texts.py). A small copy of the tree with one
# fault planted at a time shows that each of these faults is caught.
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
    [ -f "$catalogue" ] || continue     # check_languages.py says what to do
    statistics=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$catalogue" 2>&1) ||
        { fail "$language: $statistics"; continue; }
    [ "$statistics" = "$texts translated messages." ] ||
        fail "$language: $statistics (the template has $texts texts)"
    msgcmp "$catalogue" "$template" || fail "$language lacks texts of the template"
    echo "$language: $statistics"
done
checks=$source_dir/tests/catalogues
python3 "$checks/check_languages.py" "$source_dir" || status=1
python3 "$checks/check_unit_names.py" "$source_dir" || status=1
python3 "$checks/check_installer_texts.py" || status=1

# The fixture: two languages, German and French, their catalogues the
# template with each text as its own translation, the installer's pages in
# both, and a namesakes table of one row each with a verdict for every
# other unit word.
base=$scratch/base
mkdir -p "$base/po" "$base/catalogue" "$base/packaging/windows"
cp "$source_dir/catalogue/unit_tables.h" "$base/catalogue/"
cp "$source_dir/packaging/org.velmora.UnitsConverter.desktop.in" "$base/packaging/"
printf '%s\n' '# fixture' de fr >"$base/po/LINGUAS"
printf '!insertmacro MUI_LANGUAGE "%s"\n' English German French \
    >"$base/packaging/windows/installer.nsi"
for language in de fr; do
    msgen --no-wrap -o "$base/po/$language.po" "$template"
done
python3 - "$base" "$checks" <<'FIXTURE'
import pathlib, sys
base = pathlib.Path(sys.argv[1])
sys.path.insert(0, sys.argv[2])
import check_unit_names as check
texts, _ = check.unit_texts(check.lists_of(base / "catalogue" / "unit_tables.h"))
rows = {"de": "| de | pound | Pfund | pfund | the Pfund of 500 g | Duden | (lb) |",
        "fr": "| fr | fathom | brasses | brasse | the brasse of 1.624 m | Le Robert | anglaise |"}
lines = [check.ROWS_HEADING, "", "| " + " | ".join(check.ROW_COLUMNS) + " |",
         "|---" * len(check.ROW_COLUMNS) + "|", *rows.values(), "", check.VERDICTS_HEADING]
for language, row in rows.items():
    lines += ["", f"### {language}", "", "| unit | verdict |", "|---|---|"]
    lines += [f"| {unit} | none known: fixture |" for unit in sorted(texts)
              if f"| {unit} |" not in row]
(base / check.TABLE).write_text("\n".join(lines) + "\n", encoding="utf-8")
FIXTURE

# Sets a translation in the copy: LANGUAGE MSGID MSGSTR.
set_msgstr() {
    python3 - "po/$1.po" "$2" "$3" <<'PLANT'
import json, sys
path, msgid, msgstr = sys.argv[1:]
lines = open(path, encoding="utf-8").read().split("\n")
at = lines.index("msgid " + json.dumps(msgid, ensure_ascii=False))
lines[at + 1] = "msgstr " + json.dumps(msgstr, ensure_ascii=False)
open(path, "w", encoding="utf-8").write("\n".join(lines))
PLANT
}
keywords=$(sed -n 's/^Keywords=//p' "$base/packaging/org.velmora.UnitsConverter.desktop.in")
table=po/local-namesakes.md

# Replaces the first OLD in a file of the copy by NEW: FILE OLD NEW.
replace() {
    python3 - "$@" <<'REPLACE'
import sys
path, old, new = sys.argv[1:]
text = open(path, encoding="utf-8").read()
if old not in text:
    sys.exit(f"the fixture has no {old!r} in {path}")
open(path, "w", encoding="utf-8").write(text.replace(old, new, 1))
REPLACE
}

# Each case: what is planted in a fresh copy => what the checks must say
# (nothing, for the copy as it is).
while read -r line; do
    plant=${line%% =>*}
    expected=${line#*=>}
    expected=${expected# }
    copy=$scratch/copy
    rm -rf "$copy" && cp -r "$base" "$copy"
    (cd "$copy" && eval "$plant") || { fail "the fixture cannot take: $plant"; continue; }
    caught=0
    python3 - "$checks" "$copy" 2>"$scratch/said" >/dev/null <<'CHECK' || caught=1
import sys
sys.path.insert(0, sys.argv[1])
import check_languages, check_unit_names
sys.exit(check_languages.main(sys.argv[2]) | check_unit_names.main(sys.argv[2]))
CHECK
    if grep -q Traceback "$scratch/said"; then
        fail "the checks broke down on: $plant"; cat "$scratch/said" >&2
    elif [ -z "$expected" ]; then
        [ $caught = 0 ] || { fail "the unplanted copy fails:"; cat "$scratch/said" >&2; }
    elif [ $caught = 0 ] || ! grep -qF -- "$expected" "$scratch/said"; then
        fail "planted $plant: the checks do not say \"$expected\""; cat "$scratch/said" >&2
    fi
done <<'CASES'
true =>
cp po/de.po po/nl.po => po/nl.po is not listed: add the line 'nl' to po/LINGUAS
rm po/fr.po => fr is listed in po/LINGUAS but po/fr.po is missing
replace packaging/windows/installer.nsi '"French"' '"Frisian"' => fr: the installer has no pages in it
echo xx >>po/LINGUAS; cp po/de.po po/xx.po => xx: no installer language is known for it
set_msgstr de "inches of mercury " "inches of mercury" => de: 'inches of mercury ' is translated 'inches of mercury': begin and end it
set_msgstr fr Area " Area" => fr: 'Area' is translated ' Area'
set_msgstr fr Time "Time " => fr: 'Time' is translated 'Time '
set_msgstr de "$keywords" "${keywords%;}" => de: the keywords
set_msgstr de "$keywords" "${keywords/;area;/; area;}" => are not a list of words each ended by ';'
set_msgstr de "$keywords" "${keywords/;length;/;}" => de: the keywords do not name the category 'Length'
replace catalogue/unit_tables.h '{ wxTRANSLATE("feet"),' '{ wxTRANSLATE("rods"), 1 }, { wxTRANSLATE("feet"),' => 'rods' is built on 'rods', a word
set_msgstr de pounds Pfund => de pound: 'pounds' is shown as 'Pfund'
set_msgstr de lbs/gallon "Pfund/Gall." => de pound: 'lbs/gallon' is shown as 'Pfund/Gall.'
set_msgstr fr "cables (US)" fathoms => fr: Length shows 'fathoms' and 'cables (US)' alike
set_msgstr de Rankine "°R" => de: Temperature shows 'Rankine' as '°R'
replace $table '| Pfund |' '| Pfd. |' => its local name 'Pfd.' is not matched by 'pfund'
replace $table '| Pfund |' '| Pfund (lb) |' => its local name 'Pfund (lb)' holds its qualifier
replace $table '| de | pound |' '| de | pounds |' => a row names the unit word 'pounds', which no list text is built on
replace $table '| de | pound |' '| nl | pound |' => a row names the language 'nl', which po/LINGUAS does not list
replace $table '| knot | none known: fixture |' '' => de knot: no verdict in po/local-namesakes.md: add a row
replace $table '| acre |' $'| acre | none known: again |\n| acre |' => de acre: has 2 verdicts
replace $table '| acre |' '| pound |' => de pound: has rows under '## The namesakes' and a verdict
replace $table '| acre |' '| acres |' => a verdict for 'acres', which is not a unit word
replace $table '### fr' '### nl' => a verdict under '### nl', a language po/LINGUAS does not list
replace $table 'none known: fixture' 'none known:' => is not 'none known: ' and a reason
CASES

exit $status
