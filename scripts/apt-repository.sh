# Sourced: the apt repository the Debian packages are published in, kept
# with reprepro (a plain folder: conf/distributions, one suite per supported
# release, each signed with the maker's key) and the two files a user copies
# from it. Needs GNUPGHOME and RELEASE_KEY (the key's fingerprint) and
# scripts/releases.sh sourced.
#   repository_add DIR CODENAME DEB...   publishes the packages in CODENAME's
#                                        suite, creating DIR where it is new;
#   repository_user_files DIR            writes DIR/velmora.gpg, the public
#                                        key, and DIR/velmora.sources.

# Every architecture a package is made for.
repository_architectures="amd64 i386 arm64 armhf"

repository_add() {
    local dir=$1 codename=$2 supported number
    shift 2
    mkdir -p "$dir/conf"
    # Written anew each time, so that a new key signs every suite from now on.
    for supported in "${supported_releases[@]}"; do
        number=$(CONVERTER_RELEASE=$supported detect_release && echo "$release_number")
        cat <<CONF
Origin: Velmora
Label: Velmora Units Converter
Codename: $supported
Architectures: $repository_architectures
Components: main
Description: Velmora Units Converter for Debian $number
SignWith: $RELEASE_KEY

CONF
    done >"$dir/conf/distributions"
    # Every suite gets its signed indexes, an empty one too, so that apt
    # finds a suite for each supported release.
    reprepro --silent -b "$dir" export &&
        reprepro --silent -b "$dir" includedeb "$codename" "$@"
}

repository_user_files() {
    local dir=$1
    # The public key only, as the binary keyring apt's Signed-By reads.
    gpg --batch --export "$RELEASE_KEY" >"$dir/velmora.gpg" && [ -s "$dir/velmora.gpg" ] ||
        { echo "gpg exports no public key for $RELEASE_KEY" >&2; return 1; }
    cat >"$dir/velmora.sources" <<SOURCES
# The Velmora Units Converter's packages.
# URIs: where this folder is published (RELEASE_URI when it was made).
# Suites: the system's own Debian release, $(printf '%s or ' "${supported_releases[@]}" | sed 's/ or $//').
Types: deb
URIs: ${RELEASE_URI:-https://REPOSITORY.example/apt}
Suites: ${supported_releases[-1]}
Components: main
Signed-By: /usr/share/keyrings/velmora.gpg
SOURCES
}
