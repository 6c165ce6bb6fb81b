#!/usr/bin/env bash
# Extracts every text to translate into a gettext template: the program's
# own (marked with wxTRANSLATE or looked up with wxGetTranslation), the menu
# entry's and the metainfo's, and the Windows installer's (marked with _()).
# Its header carries the newest version of packaging/releases.
# Usage: make-pot.sh OUTPUT.pot   (the build's "pot" target refreshes po/'s)
set -euo pipefail
cd "$(dirname "$0")/.."

out=$(realpath -m "$1")
header=(--package-name=velmora-units-converter
        --package-version="$(sed -n 's/^\([0-9][0-9.]*\) .*/\1/p' packaging/releases | head -n 1)"
        --msgid-bugs-address=maintainers@velmora.org --copyright-holder=Velmora
        --sort-by-file --no-wrap --add-comments=TRANSLATORS: -o "$out")
xgettext "${header[@]}" --from-code=UTF-8 --language=C++ \
    --keyword=wxTRANSLATE --keyword=wxGetTranslation:1 \
    app/*.cpp catalogue/*.h catalogue/*.cpp conversion/*.cpp desktop/*.cpp mainwin/*.cpp mainwin/*.h
xgettext "${header[@]}" --join-existing --from-code=UTF-8 --language=Desktop \
    packaging/org.velmora.UnitsConverter.desktop.in
xgettext "${header[@]}" --join-existing --its=po/its/metainfo.its \
    packaging/org.velmora.UnitsConverter.metainfo.xml.in
xgettext "${header[@]}" --join-existing --from-code=UTF-8 --language=Python \
    packaging/windows/installer_texts.py
