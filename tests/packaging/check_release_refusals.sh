#!/usr/bin/env bash
# scripts/release.sh without what it needs stops before it writes, installs
# or builds anything, and names what is missing, only that. It runs in a
# copy holding just the release command, the releases it reads and a
# changes file, so that a refusal that failed could build nothing here.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

tree=$scratch/tree
mkdir -p "$tree/scripts" "$tree/packaging" "$scratch/keyring" "$scratch/pem"
cp "$source_dir/scripts/release.sh" "$source_dir/scripts/releases.sh" "$tree/scripts/"
cp "$source_dir/packaging/releases" "$tree/packaging/"
echo "Trial release." >"$scratch/changes"
touch "$scratch/pem/cert.pem" "$scratch/pem/key.pem"
last=$(sed -n 's/^\([0-9][0-9.]*\) .*/\1/p' "$tree/packaging/releases" | head -n 1)
key=(GNUPGHOME="$scratch/keyring" RELEASE_KEY=0123456789ABCDEF0123456789ABCDEF01234567)
cert=(RELEASE_CERT="$scratch/pem/cert.pem" RELEASE_CERT_KEY="$scratch/pem/key.pem")

# Each case: its environment and options, the words that must be said and
# the words that must not.
while IFS='|' read -r what environment options said unsaid; do
    eval "run_env=($environment)"
    rm -rf "$scratch/out"
    if env -u GNUPGHOME -u RELEASE_KEY -u RELEASE_CERT -u RELEASE_CERT_KEY "${run_env[@]}" \
            "$tree/scripts/release.sh" $options 99.0.0 "$scratch/changes" "$scratch/out" \
            >"$scratch/said" 2>&1; then
        fail "$what: the release went on"
    fi
    grep -q "^Nothing was built" "$scratch/said" || fail "$what: no word that nothing was built"
    IFS=, read -ra words <<<"$said"
    for word in "${words[@]}"; do
        grep -qF -- "$word" "$scratch/said" || fail "$what: \"$word\" not named in: $(cat "$scratch/said")"
    done
    IFS=, read -ra words <<<"$unsaid"
    for word in "${words[@]}"; do
        ! grep -qF -- "$word" "$scratch/said" || fail "$what: \"$word\" named though given"
    done
    [ ! -e "$scratch/out" ] || fail "$what: OUTDIR was made"
    cmp -s "$source_dir/packaging/releases" "$tree/packaging/releases" ||
        fail "$what: packaging/releases was written"
done <<EOF
no key|"GNUPGHOME=" "RELEASE_KEY="|--arch amd64|GNUPGHOME:,RELEASE_KEY:|RELEASE_CERT
no fingerprint|GNUPGHOME=$scratch/keyring|--arch amd64|RELEASE_KEY:|GNUPGHOME:,RELEASE_CERT
no certificate for Windows|${key[*]}|--arch windows|RELEASE_CERT:,RELEASE_CERT_KEY:|GNUPGHOME:,RELEASE_KEY:
no certificate key for Windows|${key[*]} RELEASE_CERT=$scratch/pem/cert.pem|--arch amd64 --arch windows|RELEASE_CERT_KEY:|RELEASE_CERT:,GNUPGHOME:
every package, nothing given||--release bookworm|GNUPGHOME:,RELEASE_KEY:,RELEASE_CERT:,RELEASE_CERT_KEY:|
an unknown release|${key[*]} ${cert[*]}|--release sid --arch amd64|--release among|GNUPGHOME:,RELEASE_CERT
EOF

# A version that is not after the last release is refused as well.
if env "${key[@]}" "$tree/scripts/release.sh" --arch amd64 0.0.1 "$scratch/changes" \
        "$scratch/out" >"$scratch/said" 2>&1; then
    fail "a version before the last release went on"
fi
grep -qF "a VERSION after the last release, $last (not 0.0.1)" "$scratch/said" ||
    fail "an earlier version: $(cat "$scratch/said")"
[ $status -eq 0 ] && echo "the release command refused each case before building"
exit $status
