#!/usr/bin/env python3
"""Unit names that a reader cannot take for another unit, in every catalogue.

Within each list the window shows (the categories, and each category's
units) no two names may read the same, and no temperature scale may be
written as a bare symbol that another scale also uses: in much of Europe °R
is the Réaumur degree, so Rankine written °R gives a plausible, wrong
answer. Nor may a name be one that the language knows as a local unit of
another size (the Dutch ons of 100 g, the French brasse of 1.624 m) without
the qualifier po/local-namesakes.md asks for it.

Every English unit word the lists are built on must have been looked at in
every language: po/local-namesakes.md gives each language and unit word
either rows or a "none known" verdict. Each row must catch its own local
name, planted in a copy of the catalogue as the unit's bare list text.

Usage: check_unit_names.py SOURCE_DIR
"""
import ast
import copy
import pathlib
import re
import sys

# Symbols of the scales the converter does not have, some shared with ones
# it has: Réaumur, Newton, Delisle, Rømer.
OTHER_SCALES = {"°R", "°Re", "°Ré", "°N", "°D", "°Rø"}

# The English and US units the lists are built on, each with the spellings
# its list texts use, as runs of words («naut mile» of «naut mile sq», «s
# tons» of «s-tons/yd-cubed»). Each needs a verdict in every language.
UNIT_WORDS = {
    "mile": ["statute miles", "stat mile", "mile"],
    "nautical mile": ["nautical miles", "naut mile", "nmi"],
    "fathom": ["fathoms"],
    "cable": ["cables"],
    "yard": ["yards", "yard", "yd"],
    "foot": ["feet", "foot", "ft"],
    "inch": ["inches", "inch", "in"],
    "acre": ["acres"],
    "pound": ["pounds", "lbs", "lb"],
    "ounce": ["fluid ounces", "ounces", "oz"],
    "short ton": ["short tons", "s tons"],
    "long ton": ["long ton"],
    "metric ton": ["metric tons"],
    "register ton": ["register tons"],
    "freight ton": ["freight tons"],
    "measurement ton": ["measurement tons"],
    "gallon": ["US gallons", "imperial gallons", "gallon"],
    "quart": ["quarts"],
    "pint": ["US pints"],
    "bushel": ["US bushels"],
    "cup": ["cups"],
    "teaspoon": ["teaspoons"],
    "tablespoon": ["tablespoons"],
    "knot": ["knots"],
}

# Words that need no verdict: metric units and the scales, times, prefixes
# and the words that say square, cubed or which country's unit.
NO_VERDICT = set("""
    km cm mm m meter meters kilometers centimeters millimeters microns
    liters milliliters cc cubic g kg grams kilograms hectares
    atmospheres mercury of hecto kilo Pascals millibars
    Celsius Kelvin Fahrenheit Rankine
    days day hours hour minutes min seconds sec d h s
    sq cubed US British
""".split())

# The words that may stand beside a unit in its bare list text.
MARKS = {"US", "British"}

TABLE = "po/local-namesakes.md"
ROWS_HEADING = "## The namesakes"
VERDICTS_HEADING = "## Every unit in every language"
ROW_COLUMNS = ["language", "unit", "local name", "matched by",
               "the local unit and its size", "source", "shown only with"]


def lists_of(header):
    """The window's lists from the catalogue's table: name -> texts."""
    text = header.read_text(encoding="utf-8")
    lists = {}
    for match in re.finditer(r"\bk(\w+?)(Names|Units)\[[^]]*\]\s*=[^{]*\{(.*?)\n\};",
                             text, re.S):
        name = "categories" if match.group(2) == "Names" else match.group(1)
        lists[name] = [ast.literal_eval(s) for s in
                       re.findall(r'wxTRANSLATE\(("(?:[^"\\]|\\.)*")\)', match.group(3))]
    return lists


def translations(po_file):
    """msgid -> msgstr of a catalogue, its header and obsolete entries left out."""
    found, field = {}, None
    parts = {"msgid": [], "msgstr": []}

    def close():
        msgid = "".join(parts["msgid"])
        if msgid:
            found[msgid] = "".join(parts["msgstr"])
        parts["msgid"], parts["msgstr"] = [], []

    for line in po_file.read_text(encoding="utf-8").splitlines():
        if line.startswith("msgid "):
            close()
            field, line = "msgid", line[len("msgid "):]
        elif line.startswith("msgstr "):
            field, line = "msgstr", line[len("msgstr "):]
        elif not line.startswith('"'):
            field = None
            continue
        if field:
            parts[field].append(ast.literal_eval(line))
    close()
    return found


def units_in(text):
    """The unit words a list text is built on, in order, and the words of
    it that the check does not know."""
    words = re.findall(r"[A-Za-z]+", text)
    spellings = sorted(((spelling.split(), unit) for unit, spellings in UNIT_WORDS.items()
                        for spelling in spellings), key=lambda pair: -len(pair[0]))
    units, unknown, at = [], [], 0
    while at < len(words):
        for spelling, unit in spellings:
            if words[at:at + len(spelling)] == spelling:
                units.append(unit)
                at += len(spelling)
                break
        else:
            if words[at] not in NO_VERDICT:
                unknown.append(words[at])
            at += 1
    return units, unknown


def unit_texts(lists):
    """unit word -> the list texts built on it (the bare one first), and the
    problems of texts built on a word the check does not know."""
    texts, problems = {}, []
    for list_name, names in lists.items():
        if list_name == "categories":
            continue
        for text in names:
            units, unknown = units_in(text)
            for word in unknown:
                problems.append(
                    (None, None,
                     f"catalogue/unit_tables.h: {text!r} is built on {word!r}, a word "
                     f"tests/catalogues/check_unit_names.py does not know: add the unit "
                     f"word and its spellings to UNIT_WORDS there (or the word to "
                     f"NO_VERDICT if it is metric), and its rows or verdicts in "
                     f"{TABLE} for every language"))
            for unit in units:
                texts.setdefault(unit, []).append(text)
    for unit, built in texts.items():
        built.sort(key=lambda text: (not is_bare(text, unit), len(text)))
    return texts, problems


def is_bare(text, unit):
    """Whether a text names the unit alone, at most with a country's mark."""
    units, _ = units_in(text)
    rest = set(re.findall(r"[A-Za-z]+", text)) - MARKS
    return units == [unit] and all(
        word in " ".join(UNIT_WORDS[unit]).split() for word in rest)


def reads_as(name):
    """What a reader takes a name for: blanks and case aside."""
    return "".join(name.split()).casefold()


def alike_problems(language, lists, catalogue):
    for list_name, texts in lists.items():
        seen = {}
        for text in texts:
            shown = catalogue.get(text) or text
            if list_name == "Temperature" and "".join(shown.split()) in OTHER_SCALES:
                yield (language, None, f"{language}: Temperature shows {text!r} as "
                       f"{shown!r}, another scale's symbol")
            other = seen.setdefault(reads_as(shown), text)
            if other != text:
                yield (language, None, f"{language}: {list_name} shows {other!r} and "
                       f"{text!r} alike, as {shown!r}")


def table_lines(table):
    """(section, subsection, cells) of each table line of the namesakes'
    file, header and rule lines left out."""
    section = subsection = None
    for number, line in enumerate(table.read_text(encoding="utf-8").splitlines(), 1):
        if line.startswith("## "):
            section, subsection = line.strip(), None
        elif line.startswith("### "):
            subsection = line[4:].strip()
        elif line.startswith("|"):
            cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
            if cells[0] in ("language", "unit") or set("".join(cells)) <= set("-: "):
                continue
            yield number, section, subsection, cells


def read_table(table):
    """The rows (dicts by column) and verdicts ((language, unit) -> lines)
    of the namesakes' file, and the problems of its shape."""
    rows, verdicts, problems = [], {}, []
    for number, section, subsection, cells in table_lines(table):
        where = f"{TABLE}:{number}"
        if section == ROWS_HEADING:
            if len(cells) != len(ROW_COLUMNS):
                problems.append((None, None, f"{where}: a row has {len(cells)} columns, "
                                 f"not the {len(ROW_COLUMNS)} of the table"))
                continue
            row = dict(zip(ROW_COLUMNS, cells), line=where)
            row["stems"] = (None if row["matched by"] == "*any name*"
                            else row["matched by"].split(" or "))
            row["qualifiers"] = ([] if row["shown only with"] == "*never*"
                                 else row["shown only with"].split(" or "))
            rows.append(row)
        elif section == VERDICTS_HEADING:
            if subsection is None or len(cells) != 2:
                problems.append((None, None, f"{where}: a verdict stands outside a "
                                 "'### LANGUAGE' table of two columns, unit and verdict"))
                continue
            unit, verdict = cells
            if not verdict.startswith("none known: ") or not verdict[12:].strip():
                problems.append((subsection, unit, f"{where}: the verdict of {subsection} "
                                 f"{unit!r} is not 'none known: ' and a reason"))
            verdicts.setdefault((subsection, unit), []).append(where)
    return rows, verdicts, problems


def shown_as(catalogue, text):
    return catalogue.get(text) or text


def namesake_problems(rows, texts, catalogues):
    """A row's name shown without its qualifier, in any list text built on
    the row's unit; and a row the catalogues cannot answer."""
    for row in rows:
        language, unit = row["language"], row["unit"]
        if language not in catalogues:
            yield (language, unit, f"{row['line']}: a row names the language "
                   f"{language!r}, which po/LINGUAS does not list")
            continue
        if unit not in texts:
            yield (language, unit, f"{row['line']}: a row names the unit word {unit!r}, "
                   f"which no list text is built on; the unit words are: "
                   f"{', '.join(sorted(texts))}")
            continue
        for text in texts[unit]:
            shown = shown_as(catalogues[language], text)
            folded = shown.casefold()
            if row["stems"] is not None and not any(stem.casefold() in folded
                                                    for stem in row["stems"]):
                continue
            if not any(qualifier.casefold() in folded for qualifier in row["qualifiers"]):
                asked = (" or ".join(repr(q) for q in row["qualifiers"])
                         if row["qualifiers"] else "another word")
                yield (language, unit,
                       f"{language} {unit}: {text!r} is shown as {shown!r}, which its "
                       f"readers take for {row['local name']!r}, a local unit of another "
                       f"size ({row['line']}); write {asked} with it")


def verdict_problems(languages, rows, verdicts, texts):
    """Each language and unit word has rows or one verdict, not both, not
    neither; and no verdict names what is not there."""
    with_rows = {(row["language"], row["unit"]) for row in rows}
    for language in languages:
        for unit in sorted(texts):
            lines = verdicts.get((language, unit), [])
            if (language, unit) in with_rows and lines:
                yield (language, unit,
                       f"{language} {unit}: has rows under '{ROWS_HEADING}' and a verdict "
                       f"({', '.join(lines)}) in {TABLE}: keep the rows and remove the "
                       "verdict, or the other way round")
            elif len(lines) > 1:
                yield (language, unit, f"{language} {unit}: has {len(lines)} verdicts "
                       f"({', '.join(lines)}) in {TABLE}: keep one")
            elif (language, unit) not in with_rows and not lines:
                yield (language, unit,
                       f"{language} {unit}: no verdict in {TABLE}: add a row for the "
                       f"local namesake under '{ROWS_HEADING}', or under '### {language}' "
                       f"of '{VERDICTS_HEADING}' the line '| {unit} | none known: "
                       "REASON |'")
    for (language, unit), lines in verdicts.items():
        if language not in languages:
            yield (language, unit, f"{lines[0]}: a verdict under '### {language}', "
                   "a language po/LINGUAS does not list")
        elif unit not in texts:
            yield (language, unit, f"{lines[0]}: a verdict for {unit!r}, which is not a "
                   f"unit word; the unit words are: {', '.join(sorted(texts))}")


def plant_problems(rows, texts, catalogues):
    """Each row catches its own local name, planted in a copy of its
    language's catalogue as the unit's bare list text."""
    for row in rows:
        language, unit, name = row["language"], row["unit"], row["local name"]
        if language not in catalogues or unit not in texts:
            continue
        where = f"{row['line']} ({language} {unit})"
        if row["stems"] is not None and not any(stem.casefold() in name.casefold()
                                                for stem in row["stems"]):
            yield (language, unit, f"{where}: its local name {name!r} is not matched by "
                   f"{row['matched by']!r}, so the row catches nothing: write the stem "
                   "every form of the name shares")
            continue
        if any(qualifier.casefold() in name.casefold() for qualifier in row["qualifiers"]):
            yield (language, unit, f"{where}: its local name {name!r} holds its "
                   f"qualifier {row['shown only with']!r}: write the bare name")
            continue
        bare = texts[unit][0]
        planted = copy.copy(catalogues)
        planted[language] = dict(catalogues[language], **{bare: name})
        caught = [problem for problem in namesake_problems([row], texts, planted)
                  if problem[:2] == (language, unit)]
        if not caught:
            yield (language, unit, f"{where}: {name!r} planted as {bare!r} is not caught")


def check(source):
    """The problems of a source tree: (language, unit word, message)."""
    lists = lists_of(source / "catalogue" / "unit_tables.h")
    languages = [line.strip() for line in (source / "po" / "LINGUAS").read_text().splitlines()
                 if line.strip() and not line.startswith("#")]
    problems, catalogues = [], {}
    for language in languages:
        po_file = source / "po" / f"{language}.po"
        if po_file.is_file():
            catalogues[language] = translations(po_file)
        else:
            problems.append((language, None, f"{language} is listed in po/LINGUAS but "
                             f"po/{language}.po is missing"))
            catalogues[language] = {}
    for language in ["en"] + languages:
        problems += alike_problems(language, lists, catalogues.get(language, {}))
    texts, unknown = unit_texts(lists)
    problems += unknown
    rows, verdicts, shape = read_table(source / TABLE)
    problems += shape
    problems += namesake_problems(rows, texts, catalogues)
    problems += verdict_problems(languages, rows, verdicts, texts)
    problems += plant_problems(rows, texts, catalogues)
    return problems, lists, languages, rows


def main(source_dir):
    problems, lists, languages, rows = check(pathlib.Path(source_dir))
    for _language, _unit, message in problems:
        print("FAIL:", message, file=sys.stderr)
    print(f"unit names: {len(lists)} lists in {len(languages) + 1} languages, "
          f"{len(rows)} local namesakes, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
