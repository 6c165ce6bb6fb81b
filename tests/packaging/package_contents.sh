# The files the converter installs, as the install tree and every Debian
# package must hold them, whatever the architecture. Sourced by the checks.
app_id=org.velmora.UnitsConverter
expected_files="usr/bin/velmora-units-converter
usr/share/applications/$app_id.desktop
usr/share/doc/velmora-units-converter/changelog.gz
usr/share/doc/velmora-units-converter/copyright
usr/share/icons/hicolor/16x16/apps/$app_id.png
usr/share/icons/hicolor/256x256/apps/$app_id.png
usr/share/icons/hicolor/32x32/apps/$app_id.png
usr/share/icons/hicolor/48x48/apps/$app_id.png
$(for language in $(grep -v '^#' "$(dirname "${BASH_SOURCE[0]}")/../../po/LINGUAS"); do
      echo "usr/share/locale/$language/LC_MESSAGES/velmora-units-converter.mo"
  done)
usr/share/man/man1/velmora-units-converter.1.gz
usr/share/metainfo/$app_id.metainfo.xml"

# Usage: same_files "LIST" "WHAT": fails unless LIST is exactly the expected files.
same_files() {
    if [ "$1" != "$expected_files" ]; then
        echo "FAIL: $2 holds other files than expected:" >&2
        diff <(echo "$expected_files") <(echo "$1") >&2 || true
        exit 1
    fi
}
