#!/usr/bin/env python3
"""Unit names that a reader cannot take for another unit, in every catalogue.

Within each list the window shows (the categories, and each category's
units) no two names may read the same, and no temperature scale may be
written as a bare symbol that another scale also uses: in much of Europe °R
is the Réaumur degree, so Rankine written °R gives a plausible, wrong
answer.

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


def main(source_dir):
    source = pathlib.Path(source_dir)
    lists = lists_of(source / "catalogue" / "unit_tables.h")
    languages = [line.strip() for line in (source / "po" / "LINGUAS").read_text().splitlines()
                 if line.strip() and not line.startswith("#")]
    found = [problem
             for language in ["en"] + languages
             for problem in problems(language, lists,
                                     {} if language == "en"
                                     else translations(source / "po" / f"{language}.po"))]
    for problem in found:
        print("FAIL:", problem, file=sys.stderr)
    print(f"unit names: {len(lists)} lists in {len(languages) + 1} languages, "
          f"{len(found)} mistakable")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
