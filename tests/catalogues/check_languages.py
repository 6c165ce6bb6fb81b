#!/usr/bin/env python3
"""Every language complete in the files a translator adds or touches.

A catalogue in po/ is listed in po/LINGUAS, and every listed language has
its catalogue and its line in the Windows installer, which shows its pages
in that language. (The build makes the catalogues' Windows resources, the
shipped languages and the installed files from po/LINGUAS itself.) Each
translation keeps the blanks that begin or end its English text, and the
menu entry's keywords stay a list that a launcher reads, naming every
category as the window names it.

Usage: check_languages.py SOURCE_DIR
"""
import pathlib
import re
import sys

from check_unit_names import lists_of, translations

# The installer's languages are named where its messages are written from.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "packaging" / "windows"))
from installer_texts import INSTALLER_LANGUAGES  # noqa: E402

INSTALLER = "packaging/windows/installer.nsi"
MENU_ENTRY = "packaging/org.velmora.UnitsConverter.desktop.in"


def listed_languages(source):
    return [line.strip() for line in (source / "po" / "LINGUAS").read_text().splitlines()
            if line.strip() and not line.startswith("#")]


def file_problems(source, languages):
    """Catalogues and listed languages that lack one another, or their
    installer line."""
    for po_file in sorted((source / "po").glob("*.po")):
        if po_file.stem not in languages:
            yield (f"po/{po_file.name} is not listed: add the line '{po_file.stem}' to "
                   "po/LINGUAS, or the language is never built nor shipped")
    installer = (source / INSTALLER).read_text(encoding="utf-8")
    shown = set(re.findall(r'^!insertmacro MUI_LANGUAGE "(\w+)"', installer, re.M))
    for language in languages:
        if not (source / "po" / f"{language}.po").is_file():
            yield (f"{language} is listed in po/LINGUAS but po/{language}.po is missing: "
                   f"make it with msginit from the template (see po/README.md), or "
                   "remove the line")
        name = INSTALLER_LANGUAGES.get(language)
        if name is None:
            yield (f"{language}: no installer language is known for it: add the code and "
                   "its name among NSIS's language files to INSTALLER_LANGUAGES in "
                   f"packaging/windows/installer_texts.py, and that name to {INSTALLER}")
        elif name not in shown:
            yield (f"{language}: the installer has no pages in it: add "
                   f"'!insertmacro MUI_LANGUAGE \"{name}\"' to {INSTALLER}")


def edge_blanks(text):
    return (text[:1].isspace(), text[-1:].isspace())


def text_problems(source, language, catalogue, categories):
    """Translations that drop or add a blank at either end of their text,
    and keywords a launcher cannot read or that leave out a category."""
    for msgid, msgstr in catalogue.items():
        if msgstr and edge_blanks(msgid) != edge_blanks(msgstr):
            yield (f"{language}: {msgid!r} is translated {msgstr!r}: begin and end it "
                   "with a blank exactly where the English text has one")
    entry = (source / MENU_ENTRY).read_text(encoding="utf-8")
    keywords_msgid = re.search(r"^Keywords=(.*)$", entry, re.M).group(1)
    keywords = catalogue.get(keywords_msgid, "")
    if not keywords:
        yield f"{language}: the menu entry's keywords are not translated"
        return
    words = keywords.split(";")
    if words[-1] != "" or "" in words[:-1] or any(word != word.strip() for word in words):
        yield (f"{language}: the keywords {keywords!r} are not a list of words each "
               "ended by ';', without blanks around them")
    folded = {word.strip().casefold() for word in words}
    for category in categories:
        name = catalogue.get(category) or category
        if name.casefold() not in folded:
            yield (f"{language}: the keywords do not name the category {category!r} as "
                   f"the window does, {name!r}: add '{name};' to them")


def check(source):
    languages = listed_languages(source)
    problems = list(file_problems(source, languages))
    categories = lists_of(source / "catalogue" / "unit_tables.h")["categories"]
    for language in languages:
        po_file = source / "po" / f"{language}.po"
        if po_file.is_file():
            problems += text_problems(source, language, translations(po_file), categories)
    return problems, languages


def main(source_dir):
    problems, languages = check(pathlib.Path(source_dir))
    for problem in problems:
        print("FAIL:", problem, file=sys.stderr)
    print(f"language files: {len(languages)} languages, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
