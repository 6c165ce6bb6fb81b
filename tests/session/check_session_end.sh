#!/usr/bin/env bash
# A window test killed at its time limit, as CTest kills it, takes its
# session down: the private Xvfb, the buses and every process the session
# started end, and its scratch folder goes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
note=$(mktemp -d)
trap 'rm -rf "$note"' EXIT

# A test that starts a bus of its own, as GTK does, and hangs.
"$here/own_session.sh" bash -c 'echo "$OWN_SESSION" >"$0/session"; dbus-launch >/dev/null; sleep 600' \
    "$note" &
test_pid=$!
for _ in $(seq 300); do
    [ -s "$note/session" ] && break
    sleep 0.1
done
scratch=$(cat "$note/session")
kill -KILL "$test_pid"
wait "$test_pid" 2>/dev/null || true

left() {
    grep -lsxzF -e "OWN_SESSION=$scratch" -e "OWN_SESSION_DISPLAY=$scratch" /proc/[0-9]*/environ |
        sed 's|^/proc/||; s|/environ$||' |
        while read -r pid; do ps -o pid=,stat=,args= -p "$pid" | grep -v ' Z' || true; done
}
for _ in $(seq 150); do
    if [ -z "$(left)" ] && [ ! -e "$scratch" ]; then
        echo "1 passed, 0 failed"
        exit 0
    fi
    sleep 0.1
done
echo "FAILED: the killed test's session is still there:"
left
ls -d "$scratch" 2>/dev/null || true
echo "0 passed, 1 failed"
exit 1
