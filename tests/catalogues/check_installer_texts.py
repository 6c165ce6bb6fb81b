#!/usr/bin/env python3
"""The installer's messages as NSIS reads them: whatever a translation holds
that NSIS would take for a variable, a define, an escape or the string's
end is written out literally, and each placeholder becomes the installer's
variable or define for it.

Usage: check_installer_texts.py
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "packaging" / "windows"))
from installer_texts import nsis_string  # noqa: E402

PLACEHOLDERS = {"installed": "$InstalledVersion", "product": "${PRODUCT}"}

# Each case: a translation => the NSIS string, or the error it must raise.
CASES = [
    ("Version {installed} of {product}", '"Version $InstalledVersion of ${PRODUCT}"'),
    ("costs $5 or ${{VERSION}}", '"costs $$5 or $${VERSION}"'),
    ("{installed} {0}", ValueError),
    ('choose "Retry"', '"choose $\\"Retry$\\""'),
    ("line\nnext\r\tend", '"line$\\nnext$\\r$\\tend"'),
    ("C:\\Tools {installed}", '"C:\\Tools $InstalledVersion"'),
    ("{installed} in {folder}", ValueError),
]


def main():
    problems = 0
    for text, expected in CASES:
        try:
            written = nsis_string(text, PLACEHOLDERS)
        except ValueError as error:
            written = ValueError
            said = str(error)
        if written != expected:
            problems += 1
            shown = f"an error ({said})" if written is ValueError else repr(written)
            print(f"FAIL: {text!r} is written {shown}, not {expected!r}", file=sys.stderr)
    print(f"installer texts: {len(CASES)} cases, {problems} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
