#!/usr/bin/env bash
# Signs Windows programs with Authenticode (osslsigncode), with the maker's
# certificate and key, which stay outside the tree: RELEASE_CERT (PEM, the
# certificate and any intermediate ones after it) and RELEASE_CERT_KEY (its
# private key, PEM, unencrypted). RELEASE_TIMESTAMP_URL, if set, names a
# time-stamping server, whose countersignature keeps the signature valid
# after the certificate expires; unset, nothing is asked of the network.
# Usage: sign.sh FILE.exe...            signs each file in place
#        sign.sh --packages BUILD_DIR   makes that Windows build's installer
#                                       and zip again, with the program, the
#                                       installer and its uninstaller signed
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
usage() { echo "usage: $0 FILE.exe... | --packages BUILD_DIR" >&2; exit 2; }
[ $# -ge 1 ] || usage

missing=()
for variable in RELEASE_CERT RELEASE_CERT_KEY; do
    [ -n "${!variable:-}" ] && [ -r "${!variable}" ] || missing+=("$variable")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "$0: ${missing[*]} must name a readable PEM file (the signing certificate and its key)" >&2
    exit 1
fi

if [ "$1" = --packages ]; then
    [ $# -eq 2 ] && [ -d "$2" ] || usage
    # The packages' maker signs through this script, file by file.
    SIGN_COMMAND="$here/sign.sh" cmake --build "$2" --target windows_packages
    exit
fi

timestamp=()
[ -z "${RELEASE_TIMESTAMP_URL:-}" ] || timestamp=(-ts "$RELEASE_TIMESTAMP_URL")
# osslsigncode writes a new file, which then takes the old one's place.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for file in "$@"; do
    if ! osslsigncode sign -certs "$RELEASE_CERT" -key "$RELEASE_CERT_KEY" -h sha256 \
            -n "Velmora Units Converter" "${timestamp[@]}" \
            -in "$file" -out "$scratch/signed" >/dev/null; then
        echo "$0: could not sign $file" >&2
        exit 1
    fi
    chmod --reference="$file" "$scratch/signed"
    mv "$scratch/signed" "$file"
done
