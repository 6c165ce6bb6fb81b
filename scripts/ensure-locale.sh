#!/usr/bin/env bash
# Makes UTF-8 locales available to the C library: the decimal-comma tests
# need a real one, and the language tests the locales whose settings choose
# a language. Without names, every locale the tests use.
# Usage: ensure-locale.sh [ll_CC.UTF-8...]
set -euo pipefail

names=("$@")
[ ${#names[@]} -gt 0 ] ||
    names=(de_DE.UTF-8 de_AT.UTF-8 en_US.UTF-8 fr_FR.UTF-8 pt_PT.UTF-8
           zh_SG.UTF-8 zh_HK.UTF-8 ar_EG.UTF-8)

for name in "${names[@]}"; do
    if [ "$(id -u)" -ne 0 ]; then
        locale -a 2>/dev/null | grep -qix "${name/UTF-8/utf8}" && continue
        echo "The locale $name is missing. Generate it with:" >&2
        echo "  sudo localedef -i ${name%%.*} -f UTF-8 $name" >&2
        exit 1
    fi
    # Listed in /etc/locale.gen too: the locales package generates anew
    # what it lists whenever it is configured again, and only that.
    if [ -f /etc/locale.gen ] && ! grep -qx "$name UTF-8" /etc/locale.gen; then
        if grep -qx "# $name UTF-8" /etc/locale.gen; then
            sed -i "s/^# $name UTF-8\$/$name UTF-8/" /etc/locale.gen
        else
            echo "$name UTF-8" >> /etc/locale.gen
        fi
    fi
    locale -a 2>/dev/null | grep -qix "${name/UTF-8/utf8}" ||
        localedef -i "${name%%.*}" -f UTF-8 "$name"
done
