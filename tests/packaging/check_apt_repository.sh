#!/usr/bin/env bash
# The signed apt repository as a user meets it, on a system with nothing of
# the converter installed (a fresh root: scripts/test-fresh-root.sh runs it
# there, as root). The package given is published with a throwaway key, and
# the repository is used as its velmora.sources and velmora.gpg say:
#   apt installs this release's package from it;
#   a higher version made by scripts/release.sh, in a copy of the tree and
#   published into the same folder, comes with apt-get upgrade;
#   purging leaves none of the package's files;
#   a repository signed with another key is refused by apt-get update, and
#   a package changed after signing is refused by apt, each with nothing
#   installed.
# Usage: check_apt_repository.sh DEB
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
deb=$(realpath "$1")
cd "$source_dir"
source scripts/releases.sh
detect_release
source tests/packaging/package_contents.sh
scripts/install-deps.sh release >/dev/null
export DEBIAN_FRONTEND=noninteractive

scratch=$(mktemp -d /tmp/velmora-apt.XXXXXX)
# apt reads a file: repository as its own user.
chmod 755 "$scratch"
export GNUPGHOME=$scratch/gnupg
mkdir -m 700 "$GNUPGHOME"
sources=/etc/apt/sources.list.d/velmora.sources
keyring=/usr/share/keyrings/velmora.gpg
finish() {
    gpgconf --kill all
    rm -rf "$scratch" "$sources" "$keyring"
}
trap finish EXIT
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# A key with no passphrase, made for this run only; prints its fingerprint.
new_key() {
    gpg --batch --passphrase '' --quick-gen-key "$1 <trial@example.invalid>" ed25519 sign never 2>/dev/null
    gpg --batch --with-colons --list-secret-keys "$1" 2>/dev/null | awk -F: '$1 == "fpr" { print $10; exit }'
}
export RELEASE_KEY
RELEASE_KEY=$(new_key "Velmora trial release")

# The repository in DIR as the system's source, written as the README has a
# user copy the two files, with a file: URI for the published address.
use_repository() {
    cp "$1/velmora.gpg" "$keyring"
    sed -e "s|^URIs: .*|URIs: file:$1|" \
        -e "s/^Suites: .*/Suites: $(. /etc/os-release && echo "$VERSION_CODENAME")/" \
        "$1/velmora.sources" >"$sources"
}
installed_version() {
    dpkg-query -W -f='${db:Status-Status} ${Version}' velmora-units-converter 2>/dev/null || true
}
nothing_installed() {   # WHAT
    case "$(installed_version)" in
        ""|not-installed*|config-files*) ;;
        *) fail "$1: dpkg has velmora-units-converter $(installed_version)" ;;
    esac
    for file in $expected_files; do
        [ ! -e "/$file" ] || { fail "$1: /$file is there"; return; }
    done
}

out=$scratch/out
first=$(dpkg-deb -f "$deb" Version)
case "$first" in
    *"+deb$release_number") ;;
    *) fail "the package given, $first, names no Debian $release_number" ;;
esac
source scripts/apt-repository.sh
repository_add "$out/apt" "$release" "$deb" && repository_user_files "$out/apt"
use_repository "$out/apt"
apt-get update -qq
apt-get install -y -qq velmora-units-converter >/dev/null
[ "$(installed_version)" = "installed $first" ] ||
    fail "apt installed '$(installed_version)', not $first"
echo "installed from the repository: $(installed_version)"

# A higher version, released from a copy of the tree into the same folder.
top=$(sed -n 's/^\([0-9][0-9.]*\) .*/\1/p' packaging/releases | head -n 1)
trial=${top%.*}.$((${top##*.} + 1))
git clone --quiet "$source_dir" "$scratch/tree"
echo "A trial release of the repository's upgrade." >"$scratch/changes"
"$scratch/tree/scripts/release.sh" --release "$release" --arch "$(dpkg --print-architecture)" \
    "$trial" "$scratch/changes" "$out" >"$scratch/release.log" 2>&1 ||
    { tail -n 30 "$scratch/release.log"; fail "the release command failed"; exit 1; }
(cd "$out" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not match the release"
gpg --batch --verify "$out/SHA256SUMS.asc" "$out/SHA256SUMS" 2>/dev/null ||
    fail "SHA256SUMS.asc does not verify"
apt-get update -qq
apt-get upgrade -y -qq >/dev/null
[ "$(installed_version)" = "installed $trial+deb$release_number" ] ||
    fail "apt-get upgrade left '$(installed_version)', not $trial+deb$release_number"
echo "upgraded from the repository: $(installed_version)"

apt-get purge -y -qq velmora-units-converter >/dev/null
nothing_installed "after the purge"
echo "purged: nothing of the package left"

# The same repository with its indexes signed by another key than the one
# the system trusts for it: apt-get update refuses it, and so nothing from
# it can be installed.
other=$(new_key "Velmora someone else")
cp -a "$out/apt" "$scratch/other-key"
for suite in "$scratch"/other-key/dists/*/; do
    rm -f "$suite/InRelease" "$suite/Release.gpg"
    gpg --batch --local-user "$other" --clearsign -o "$suite/InRelease" "$suite/Release"
    gpg --batch --local-user "$other" --armor --detach-sign -o "$suite/Release.gpg" "$suite/Release"
done
use_repository "$scratch/other-key"
if apt-get update -qq >"$scratch/update" 2>&1; then
    fail "apt-get update took a repository signed with another key"
fi
grep -qE "NO_PUBKEY|not signed" "$scratch/update" ||
    fail "apt-get update on another key said: $(cat "$scratch/update")"
if apt-get install -y -qq velmora-units-converter >/dev/null 2>&1; then
    fail "a package was installed from the repository signed with another key"
fi
nothing_installed "the repository signed with another key"
echo "another key: refused by apt-get update, nothing installed; apt said:"
grep -m 2 -E "NO_PUBKEY|not signed" "$scratch/update" || true

# The right signatures over a package changed afterwards: one byte of it
# flipped in the pool. apt fetches it and refuses it for its hash.
cp -a "$out/apt" "$scratch/tampered"
changed=$(ls "$scratch"/tampered/pool/main/v/velmora-units-converter/*"$trial+deb$release_number"_*.deb)
offset=$(($(stat -c %s "$changed") / 2))
byte=$(od -An -tu1 -j "$offset" -N1 "$changed" | tr -d ' ')
printf "$(printf '\\%03o' $((byte ^ 255)))" | dd of="$changed" bs=1 seek="$offset" conv=notrunc status=none
cmp -s "$changed" "$out/apt/pool/main/v/velmora-units-converter/${changed##*/}" &&
    fail "the byte was not flipped"
use_repository "$scratch/tampered"
apt-get update -qq
if apt-get install -y -qq velmora-units-converter >"$scratch/install" 2>&1; then
    fail "apt installed a package changed after signing"
fi
grep -qiE "hash sum mismatch|hashes of expected file" "$scratch/install" ||
    fail "apt on the changed package said: $(cat "$scratch/install")"
nothing_installed "the changed package"
echo "a flipped byte: refused by apt for its hash, nothing installed; apt said:"
grep -m 1 -iE "hash sum mismatch|hashes of expected file" "$scratch/install" || true

rm -f "$sources"
apt-get update -qq
exit $status
