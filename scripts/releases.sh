# The Debian releases the converter is built, tested and packaged on, and
# everything that differs between them. Sourced by the scripts; a new
# release is added here and nowhere else.
#
#   Debian 12 "bookworm"  oldstable  GCC 12, clang 14, wxWidgets 3.2.2, GTK 3.24.38
#   Debian 13 "trixie"    stable     GCC 14, clang 19, wxWidgets 3.2.8, GTK 3.24.49
#
# Everything else the scripts install has the same name in both.
supported_releases=(bookworm trixie)

# Sets release (the codename), release_number and clang_runtime (the
# package with the sanitizers' and libFuzzer's runtime for the release's own
# clang) for this machine, or for CONVERTER_RELEASE where it names a
# supported release: a derivative or a newer Debian can try the package
# names of the nearest one that way. Prints what to do and fails on a
# release it does not know.
# The system is read from os_release_file, /etc/os-release unless set.
detect_release() {
    local file=${os_release_file:-/etc/os-release} os_id="" codename=""
    if [ -r "$file" ]; then
        os_id=$(. "$file" && echo "${ID:-}")
        codename=$(. "$file" && echo "${VERSION_CODENAME:-}")
    fi
    release=${CONVERTER_RELEASE:-$codename}
    case "$release" in
        bookworm) release_number=12 clang_runtime=libclang-rt-14-dev ;;
        trixie)   release_number=13 clang_runtime=libclang-rt-19-dev ;;
        *)
            if [ -n "${CONVERTER_RELEASE:-}" ]; then
                echo "CONVERTER_RELEASE=$CONVERTER_RELEASE names no release the scripts know." >&2
            fi
            cat >&2 <<EOF
This machine runs ${os_id:-an unknown system} ${codename:-(no release codename)}.
The converter's scripts know the package names of Debian 12 "bookworm" and
Debian 13 "trixie" only. On a system derived from one of them, or on a
newer Debian, try the names of the nearest one, for example:
  CONVERTER_RELEASE=trixie scripts/run.sh
or install the packages named in scripts/install-deps.sh by hand and build
as the README's "Building by hand" says.
EOF
            return 1 ;;
    esac
}
