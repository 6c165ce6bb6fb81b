#!/usr/bin/env python3
"""Unit names that a reader cannot take for another unit, in every catalogue.

Within each list the window shows (the categories, and each category's
units) no two names may read the same, and no temperature scale may be
written as a bare symbol that another scale also uses: in much of Europe °R
is the Réaumur degree, so Rankine written °R gives a plausible, wrong
answer. Nor may a name be one that the language knows as a local unit of
another size (the Dutch ons of 100 g, the French brasse of 1.624 m) without
the qualifier po/local-namesakes.md asks for it.

Usage: check_unit_names.py SOURCE_DIR
"""
import ast
import pathlib
import re
import sys

# Symbols of the scales the converter does not have, some shared with ones
# it has: Réaumur, Newton, Delisle, Rømer.
OTHER_SCALES = {"°R", "°Re", "°Ré", "°N", "°D", "°Rø"}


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


def reads_as(name):
    """What a reader takes a name for: blanks and case aside."""
    return "".join(name.split()).casefold()


def problems(language, lists, catalogue):
    for list_name, texts in lists.items():
        seen = {}
        for text in texts:
            shown = catalogue.get(text) or text
            if list_name == "Temperature" and "".join(shown.split()) in OTHER_SCALES:
                yield (f"{language}: Temperature shows {text!r} as {shown!r}, "
                       "another scale's symbol")
            other = seen.setdefault(reads_as(shown), text)
            if other != text:
                yield (f"{language}: {list_name} shows {other!r} and {text!r} "
                       f"alike, as {shown!r}")


def namesakes(table):
    """The rows of the namesakes' table: (language, msgids, local words,
    qualifiers), with None for "any name" and an empty list for "never"."""
    rows = []
    for line in table.read_text(encoding="utf-8").splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) != 6 or not line.startswith("|") or cells[0] in ("language", "---"):
            continue
        language, units, word, _size, _source, shown_with = cells
        rows.append((language,
                     [unit.strip() for unit in units.split(",")],
                     None if word == "*any name*" else word.split(" or "),
                     [] if shown_with == "*never*" else shown_with.split(" or ")))
    return rows


def namesake_problems(rows, lists, catalogues):
    """A row's word shown without its qualifier, and a row the catalogues
    cannot answer (a language or unit that is not there)."""
    units = {text for name, texts in lists.items() if name != "categories" for text in texts}
    for language, msgids, words, qualifiers in rows:
        if language not in catalogues:
            yield f"po/local-namesakes.md names {language!r}, which has no catalogue"
            continue
        for msgid in msgids:
            if msgid not in units:
                yield f"po/local-namesakes.md names {msgid!r}, which is no unit"
                continue
            shown = catalogues[language].get(msgid) or msgid
            folded = shown.casefold()
            if words is not None and not any(word.casefold() in folded for word in words):
                continue
            if not any(qualifier.casefold() in folded for qualifier in qualifiers):
                asked = (" or ".join(repr(q) for q in qualifiers) if qualifiers
                         else "another word")
                yield (f"{language}: {msgid!r} is shown as {shown!r}, which its readers "
                       f"take for a local unit of another size; po/local-namesakes.md "
                       f"asks for {asked}")


def main(source_dir):
    source = pathlib.Path(source_dir)
    lists = lists_of(source / "catalogue" / "unit_tables.h")
    languages = [line.strip() for line in (source / "po" / "LINGUAS").read_text().splitlines()
                 if line.strip() and not line.startswith("#")]
    catalogues = {language: translations(source / "po" / f"{language}.po")
                  for language in languages}
    found = [problem
             for language in ["en"] + languages
             for problem in problems(language, lists, catalogues.get(language, {}))]
    rows = namesakes(source / "po" / "local-namesakes.md")
    found += namesake_problems(rows, lists, catalogues)
    for problem in found:
        print("FAIL:", problem, file=sys.stderr)
    print(f"unit names: {len(lists)} lists in {len(languages) + 1} languages, "
          f"{len(rows)} local namesakes, {len(found)} mistakable")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
