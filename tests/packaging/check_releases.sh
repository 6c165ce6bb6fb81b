#!/usr/bin/env bash
# The set-up scripts know each supported release by its codename, and on
# any other system say which releases they support and what to try, before
# apt is asked for a single package.
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
source "$scripts/releases.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

system() {
    printf 'ID=%s\nVERSION_CODENAME=%s\n' "$1" "${2:-}" >"$scratch/os-release"
}

# Each supported release, with the runtime of its own clang.
while read -r codename number runtime; do
    system debian "$codename"
    os_release_file=$scratch/os-release detect_release ||
        fail "Debian $number \"$codename\" is not known"
    [ "$release:$release_number:$clang_runtime" = "$codename:$number:$runtime" ] ||
        fail "$codename gives $release, $release_number, $clang_runtime"
done <<'EOF'
bookworm 12 libclang-rt-14-dev
trixie 13 libclang-rt-19-dev
EOF

# An older Debian, a derivative and a system without a codename: a plain
# word naming the supported releases and the way to try one, and no apt.
for unknown in "debian bullseye" "ubuntu noble" "fedora "; do
    system $unknown
    if os_release_file=$scratch/os-release detect_release 2>"$scratch/said"; then
        fail "\"$unknown\" is taken for a supported release ($release)"
    fi
    for words in 'Debian 12 "bookworm"' 'Debian 13 "trixie"' "CONVERTER_RELEASE=trixie"; do
        grep -qF "$words" "$scratch/said" || fail "on \"$unknown\" nothing says $words"
    done
    # install-deps.sh stops there too, before it looks for any package.
    if os_release_file=$scratch/os-release "$scripts/install-deps.sh" build \
            >"$scratch/out" 2>&1; then
        fail "install-deps.sh went on on \"$unknown\""
    fi
    grep -qF 'Debian 13 "trixie"' "$scratch/out" && ! grep -qiE 'apt-get|Unable to locate' "$scratch/out" ||
        fail "install-deps.sh on \"$unknown\" said: $(cat "$scratch/out")"
done

# A derivative can take the names of the release it is built on.
system ubuntu noble
CONVERTER_RELEASE=trixie os_release_file=$scratch/os-release detect_release ||
    fail "CONVERTER_RELEASE=trixie is not taken"
[ "$release_number" = 13 ] || fail "CONVERTER_RELEASE=trixie gives Debian $release_number"
echo "releases: bookworm and trixie known, the others told what to try"
