#!/usr/bin/env bash
# The program's app ID on Wayland, as its window tells the compositor, must
# be its menu entry's ID. Read from the client's side of the protocol
# (WAYLAND_DEBUG), inside a Wayland session (tests/session/own_session.sh --wayland).
# Usage: check_wayland_app_id.sh PROGRAM ENTRY_ID
set -euo pipefail

program=$1
entry_id=$2
log=$(mktemp)
WAYLAND_DEBUG=client "$program" 2>"$log" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true; rm -f "$log"' EXIT

# A request reads 'xdg_toplevel@23.set_app_id("…")' in Debian 12's protocol
# log and '{Default Queue}  -> xdg_toplevel#23.set_app_id("…")' in Debian
# 13's: the object's number follows '@' or '#', after whatever prefix.
pattern='xdg_toplevel[@#][0-9]*\.set_app_id('
for _ in $(seq 600); do
    grep -q "$pattern" "$log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
sent=$(sed -n "s/.*$pattern\"\\(.*\\)\").*/\\1/p" "$log" | tail -n 1)
if [ "$sent" != "$entry_id" ]; then
    echo "FAIL: the window's app ID is '$sent', the menu entry's ID '$entry_id'" >&2
    grep -m 5 "xdg_toplevel" "$log" >&2 || true
    exit 1
fi
echo "app ID on Wayland: $sent"
