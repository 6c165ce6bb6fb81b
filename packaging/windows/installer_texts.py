#!/usr/bin/env python3
"""The Windows installer's own messages, translated in the catalogues in po/.

scripts/make-pot.sh takes the texts marked _() into the template, with their
notes to translators; run by make-packages.sh, this writes them as an NSIS
include of one LangString each for English and for every language of
po/LINGUAS, each placeholder replaced by the installer's variable or define.

Usage: installer_texts.py PO_DIR > installer-texts.nsh
"""
import gettext
import io
import pathlib
import subprocess
import sys

# The installer's name of each language (NSIS's "Language files"), by the
# catalogue's code.
INSTALLER_LANGUAGES = {
    "ar": "Arabic", "ca": "Catalan", "cs": "Czech", "da": "Danish", "de": "German",
    "el": "Greek", "es": "Spanish", "fi": "Finnish", "fr": "French", "he": "Hebrew",
    "hu": "Hungarian", "id": "Indonesian", "it": "Italian", "ja": "Japanese",
    "ko": "Korean", "nl": "Dutch", "pl": "Polish", "pt": "Portuguese",
    "pt_BR": "PortugueseBR", "ru": "Russian", "sl": "Slovenian", "sv": "Swedish",
    "tr": "Turkish", "uk": "Ukrainian", "zh_CN": "SimpChinese", "zh_TW": "TradChinese",
}


def _(text):
    """Marks a text for the template; the catalogues translate it below."""
    return text


# Each message: its LangString name, what its placeholders stand for in the
# installer, and its English text.
TEXTS = [
    ("VersionInstalled",
     {"installed": "$InstalledVersion", "folder": "$InstalledDir", "version": "${VERSION}"},
     # TRANSLATORS: The Windows installer's folder page, over an earlier
     # install. {installed} is the version installed, {folder} the folder it
     # is in, {version} the installer's own version.
     _("Version {installed} is installed in {folder}; this installs version {version}.")),
    ("ProgramRunning",
     {"product": "${PRODUCT}", "folder": "$RunningFolder"},
     # TRANSLATORS: The Windows installer or uninstaller, in a message box
     # with the buttons Retry and Cancel. {product} is the program's name,
     # {folder} the folder it runs from.
     _("{product} is running from {folder}. Close it, then choose Retry.")),
    ("ReplaceNewer",
     {"installed": "$InstalledVersion", "product": "${PRODUCT}", "version": "${VERSION}",
      "folder": "$InstalledDir"},
     # TRANSLATORS: The Windows installer's question, with the buttons Yes and
     # No, when a newer version is installed. {installed} is that version,
     # {product} the program's name, {version} the installer's own older
     # version, {folder} the folder the newer one is in.
     _("Version {installed} of {product}, newer than this one ({version}), is installed in {folder}. Replace it with the older version?")),
    ("RemovalFailed",
     {"installed": "$InstalledVersion"},
     # TRANSLATORS: The Windows installer, when the uninstaller of the
     # version installed, {installed}, failed.
     _("The installed version {installed} could not be removed.")),
]


def listed_languages(po_dir):
    return [line.strip() for line in (po_dir / "LINGUAS").read_text().splitlines()
            if line.strip() and not line.startswith("#")]


def catalogue(po_file):
    """The catalogue's translations, fuzzy ones left out as the program
    leaves them out."""
    compiled = subprocess.run(["msgfmt", "-o", "-", str(po_file)],
                              check=True, capture_output=True).stdout
    return gettext.GNUTranslations(io.BytesIO(compiled))


def nsis_string(text, placeholders):
    """TEXT as an NSIS string in double quotes: what NSIS would read as a
    variable, a define, an escape or the string's end written out literally,
    each placeholder replaced by what it stands for ({{ and }} being braces,
    as in Python's formats)."""
    escaped = (text.replace("$", "$$").replace('"', '$\\"').replace("\r", "$\\r")
               .replace("\n", "$\\n").replace("\t", "$\\t"))
    try:
        return '"' + escaped.format_map(placeholders) + '"'
    except (KeyError, ValueError, IndexError) as error:
        raise ValueError(f"{text!r} has a placeholder the installer lacks: {error}") from None


def include(po_dir):
    languages = [("English", gettext.NullTranslations())]
    languages += [(INSTALLER_LANGUAGES[code], catalogue(po_dir / f"{code}.po"))
                  for code in listed_languages(po_dir)]
    lines = ["; Written by installer_texts.py from the catalogues: edit those."]
    for name, placeholders, text in TEXTS:
        for language, translations in languages:
            lines.append(f"LangString {name} ${{LANG_{language.upper()}}} "
                         + nsis_string(translations.gettext(text), placeholders))
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    sys.stdout.write(include(pathlib.Path(sys.argv[1])))
