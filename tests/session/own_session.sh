#!/usr/bin/env bash
# Runs one window test in a desktop session of its own, so that nothing one
# test leaves behind can reach the next:
# - a private Xvfb, unless a display is given (and always for --screen or
#   --window-manager, which must not take over the user's display); with
#   --wayland a private weston compositor instead, headless;
# - its own D-Bus session bus, and through it its own accessibility bus,
#   instead of one that GTK would otherwise have dbus-launch start and keep
#   for as long as the display lives;
# - a scratch folder as home and XDG folders for whatever GTK and the desktop
#   services write (dconf, gvfs, the accessibility bus's socket);
# - when the test ends, everything it started ends too, also when it is
#   killed (at CTest's time limit) and its own ending never runs.
#
# Usage: own_session.sh [--screen WIDTHxHEIGHT] [--window-manager "COMMAND"] [--wayland]
#                       COMMAND [ARGUMENT...]
set -euo pipefail

# The running processes that carry any of the marks NAME=$scratch given, but
# this script and the subshell that looks (ended ones only wait for their
# parent to take note).
marked() {
    local self=$BASHPID pid name patterns=()
    for name in "$@"; do patterns+=(-e "$name=$scratch"); done
    grep -lsxzF "${patterns[@]}" /proc/[0-9]*/environ |
        sed 's|^/proc/||; s|/environ$||' | grep -vxF -e $$ -e "$self" |
        while read -r pid; do
            ps -o stat= -p "$pid" | grep -qv '^Z' && echo "$pid"
        done
    return 0
}
# Services that lose their bus end by themselves; what still runs after two
# seconds is ended.
end_marked() {
    local pids tries
    for tries in $(seq 100); do
        pids=$(marked "$@")
        [ -z "$pids" ] && break
        [ "$tries" = 20 ] && kill $pids 2>/dev/null
        [ "$tries" = 60 ] && kill -KILL $pids 2>/dev/null
        sleep 0.1
    done
    rm -rf "$scratch"
}

# The watch that a session keeps from outside, for a test killed at its time
# limit, whose own ending never runs: once the session's first process is
# gone, whichever way it went, everything still marked is ended.
if [ "${1:-}" = --end-when-gone ]; then
    watched=$2 scratch=$3
    while kill -0 "$watched" 2>/dev/null; do sleep 0.5; done
    end_marked OWN_SESSION OWN_SESSION_DISPLAY
    exit 0
fi

screen=
manager=
wayland=
while [ $# -gt 0 ]; do
    case $1 in
        --screen)         screen=$2; shift 2 ;;
        --window-manager) manager=$2; shift 2 ;;
        --wayland)        wayland=1; shift ;;
        *)                break ;;
    esac
done

# The session's first process makes its scratch folder, which names the
# session, and the watch. The watch is no child of the session (CTest ends
# a timed-out test's children) and carries no mark.
if [ -z "${OWN_SESSION_DISPLAY:-}" ]; then
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/converter-session.XXXXXX")
    ( env -u OWN_SESSION setsid "$0" --end-when-gone $$ "$scratch" \
          </dev/null >/dev/null 2>&1 & )
else
    scratch=$OWN_SESSION_DISPLAY
fi

# The private Xvfb and xvfb-run carry a mark of their own, which only the
# watch follows: within the session, xvfb-run ends its server itself.
if [ -z "$wayland" ] && [ -z "${OWN_SESSION_DISPLAY:-}" ] &&
   { [ -z "${DISPLAY:-}" ] || [ -n "$screen$manager" ]; }; then
    exec env OWN_SESSION_DISPLAY="$scratch" \
        xvfb-run -a -s "-screen 0 ${screen:-1280x1024}x24 -nolisten tcp" \
        "$0" ${manager:+--window-manager "$manager"} "$@"
fi
unset OWN_SESSION_DISPLAY

# Every process of the session inherits this mark, the bus's activated
# services and the ones that leave their parent included: it is how the end
# of the session finds them.
export OWN_SESSION=$scratch
mkdir -m 700 "$scratch/home" "$scratch/runtime"
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache
export XDG_DATA_HOME=$HOME/.local/share XDG_STATE_HOME=$HOME/.local/state

end_session() {
    set +e
    kill ${bus_pid:-} ${manager_pid:-} ${compositor_pid:-} 2>/dev/null
    end_marked OWN_SESSION
}
trap end_session EXIT

{ read -r DBUS_SESSION_BUS_ADDRESS; read -r bus_pid; } < <(
    dbus-daemon --session --fork --nosyslog --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS

# await NAME PID COMMAND...: waits until COMMAND succeeds, failing the
# session if the server PID ends first or thirty seconds go by.
await() {
    local name=$1 pid=$2 tries
    shift 2
    for tries in $(seq 600); do
        "$@" && return 0
        if [ "$tries" = 600 ] || ! kill -0 "$pid" 2>/dev/null; then
            echo "$name did not start; it printed:" >&2
            cat "$scratch/server.log" >&2
            exit 1
        fi
        sleep 0.05
    done
}
# A window manager owns the screen once it has set its supporting-window property.
manages_the_screen() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

if [ -n "$wayland" ]; then
    weston --backend=headless-backend.so --socket=wayland-session --idle-time=0 \
           --width=1280 --height=1024 >"$scratch/server.log" 2>&1 &
    compositor_pid=$!
    await weston "$compositor_pid" test -S "$XDG_RUNTIME_DIR/wayland-session"
    export WAYLAND_DISPLAY=wayland-session GDK_BACKEND=wayland
    unset DISPLAY
fi

# A manager that ends before it has taken the screen is started once more,
# as a desktop session would; what it printed is shown if it fails again.
if [ -n "$manager" ]; then
    for attempt in 1 2; do
        if [ -n "${manager_pid:-}" ]; then kill "$manager_pid" 2>/dev/null || true; fi
        $manager >"$scratch/server.log" 2>&1 &
        manager_pid=$!
        [ "$attempt" = 2 ] && break
        ( await "$manager" "$manager_pid" manages_the_screen ) 2>/dev/null && break
    done
    await "$manager" "$manager_pid" manages_the_screen
fi

"$@"
