"""Writes a catalogue in a pseudo-language made for the tests: every text of
the template about 40 % longer, its letters accented, and a bracket at each
end. A window in it shows any text that escaped translation (no brackets)
and any control that cannot grow for a longer one (a bracket cut off).

Usage: pseudo_translate.py TEMPLATE.pot OUTPUT.po
"""
import re
import sys

ACCENTED = str.maketrans(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "åƀçđéƒĝĥîĵķļɱñöþǫŕšţûṽŵẋýžÅƁÇĐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŠŢÛṼŴẊÝŽ")


def pseudo(text):
    # The form a time is typed in keeps its colons, and a text that ends
    # with a blank keeps it inside the brackets.
    longer = text.translate(ACCENTED) + "·" * max(1, round(len(text) * 0.4))
    return "[" + longer + "]"


def unquote(quoted):
    return bytes(quoted, "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")


def quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main(template, output):
    entries = open(template, encoding="utf-8").read().split("\n\n")
    header = ["Project-Id-Version: velmora-units-converter", "PO-Revision-Date: 2026-01-01 00:00+0000",
              "Last-Translator: tests", "Language-Team: tests", "Language: qps",
              "MIME-Version: 1.0", "Content-Type: text/plain; charset=UTF-8",
              "Content-Transfer-Encoding: 8bit", "Plural-Forms: nplurals=2; plural=(n != 1);"]
    out = ['msgid ""', 'msgstr ""'] + ['"%s\\n"' % field for field in header] + [""]
    for entry in entries[1:]:
        match = re.search(r'^msgid "(.*)"$', entry, re.M)
        if not match:
            continue
        text = unquote(match.group(1))
        out += ["msgid " + quote(text), "msgstr " + quote(pseudo(text)), ""]
    open(output, "w", encoding="utf-8").write("\n".join(out))


if __name__ == "__main__":
    main(*sys.argv[1:])
