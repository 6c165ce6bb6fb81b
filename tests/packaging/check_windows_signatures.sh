#!/usr/bin/env bash
# The Windows packages signed with sign.sh: with a throwaway certificate
# authority and signing certificate made for the run in a temporary folder
# (removed afterwards), the packages of a Windows build are made again
# signed, and the installer, the zip's program and, once installed under
# Wine, the program and its uninstaller each verify against that authority;
# the installer with one byte changed, or checked against another authority,
# does not. Without a certificate sign.sh refuses before signing anything.
# Uses the caller's WINEPREFIX, with nothing installed.
# Usage: check_windows_signatures.sh BUILD_DIR PACKAGE_NAME
set -euo pipefail

build=$1 package=$2
here=$(cd "$(dirname "$0")" && pwd)
sign=$here/../../packaging/windows/sign.sh
folder='C:\Signed\Velmora'
dir="$WINEPREFIX/drive_c/Signed/Velmora"
fail() { echo "FAIL: $*" >&2; exit 1; }
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
wine64() { "$here/../../scripts/wine64.sh" "$@"; }

keys=$(mktemp -d)
trap 'rm -rf "$keys"' EXIT
# authority NAME: a self-signed certificate authority NAME.pem / NAME.key.
authority() {
    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Throwaway $1" \
        -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign" \
        -keyout "$keys/$1.key" -out "$keys/$1.pem" 2>/dev/null
}
authority ca
authority other
openssl req -newkey rsa:2048 -nodes -subj "/CN=Throwaway signer" \
    -keyout "$keys/signer.key" -out "$keys/signer.csr" 2>/dev/null
printf '%s\n' basicConstraints=CA:FALSE keyUsage=critical,digitalSignature \
              extendedKeyUsage=codeSigning >"$keys/signer.ext"
openssl x509 -req -days 2 -in "$keys/signer.csr" -CA "$keys/ca.pem" -CAkey "$keys/ca.key" \
    -CAcreateserial -extfile "$keys/signer.ext" -out "$keys/signer.pem" 2>/dev/null

setup=$build/$package-setup.exe
if RELEASE_CERT= RELEASE_CERT_KEY="$keys/signer.key" "$sign" "$setup" 2>"$keys/refusal"; then
    fail "sign.sh signed without a certificate"
fi
grep -q RELEASE_CERT "$keys/refusal" || fail "sign.sh did not say what is missing: $(cat "$keys/refusal")"
osslsigncode verify -CAfile "$keys/ca.pem" -in "$setup" >/dev/null 2>&1 && fail "the unsigned installer verifies"

RELEASE_CERT=$keys/signer.pem RELEASE_CERT_KEY=$keys/signer.key "$sign" --packages "$build" >/dev/null

verified() {
    osslsigncode verify -CAfile "$keys/$2.pem" -in "$1" >"$keys/verify" 2>&1
}
unzip -q -j "$build/$package.zip" "$package/velmora-units-converter.exe" -d "$keys/zip"
wine64 "$setup" /S "/D=$folder"
wineserver -w
for file in "$setup" "$keys/zip/velmora-units-converter.exe" \
            "$dir/velmora-units-converter.exe" "$dir/uninstall.exe"; do
    verified "$file" ca || fail "$file does not verify:"$'\n'"$(cat "$keys/verify")"
done
wine64 "$dir/uninstall.exe" /S
wineserver -w
[ ! -e "$dir" ] || fail "left behind: $(ls -A "$dir")"

if verified "$setup" other; then
    fail "the installer verifies against an authority that never signed it"
fi
# A byte in the middle of the installer's packed files, which the signature
# covers.
cp "$setup" "$keys/changed.exe"
offset=$(( $(stat -c %s "$setup") / 2 ))
byte=$(od -An -tu1 -j "$offset" -N1 "$setup" | tr -d ' ')
printf "\\$(printf %03o $(( (byte + 1) % 256 )))" |
    dd of="$keys/changed.exe" bs=1 seek="$offset" conv=notrunc status=none
! cmp -s "$setup" "$keys/changed.exe" || fail "no byte changed"
if verified "$keys/changed.exe" ca; then
    fail "the installer with byte $offset changed still verifies"
fi
echo "signed: the installer, the program (zip and installed) and the uninstaller verify; a changed byte and another authority do not"
