#!/usr/bin/env bash
# The README's first command as a new user meets it: a minimal Debian 12
# root (debootstrap --variant=minbase, from the archive this machine's apt
# names), a clone of the project inside it, and scripts/run.sh run there as
# root with no display. The screenshot it prints must show the window.
# Whatever the run starts inside the root is ended, and everything mounted
# there unmounted, however it ends. As root; ends with "N passed, M failed".
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh

scripts/install-deps.sh fresh-root

root=$(mktemp -d /var/tmp/velmora-fresh-root.XXXXXX)
mounts=(proc sys dev dev/pts)
leave_root() {
    # Processes are found by the root they run in, as a daemon that a
    # program inside starts (a D-Bus session, say) has no other tie to us.
    local proc
    for proc in /proc/[0-9]*; do
        [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ] && kill -KILL "${proc#/proc/}" 2>/dev/null
    done
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        if mountpoint -q "$root/${mounts[i]}"; then
            umount "$root/${mounts[i]}" || umount -l "$root/${mounts[i]}"
        fi
    done
    # Never across a file system boundary: a mount left behind is not emptied.
    rm -rf --one-file-system "$root"
}
trap leave_root EXIT

# The main archive and release from this machine's own sources: the
# project names no host.
read -r archive release < <(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' \
    'Identifier: Packages' 'Component: main' | grep -E ' [a-z]+$' | head -n 1)

make_root() {
    debootstrap --variant=minbase "$release" "$root" "$archive" >"$root.log" 2>&1 ||
        { tail -n 20 "$root.log"; rm -f "$root.log"; return 1; }
    rm -f "$root.log"
    cp /etc/resolv.conf "$root/etc/resolv.conf" &&
        mount -t proc proc "$root/proc" &&
        mount -t sysfs sys "$root/sys" &&
        mount --bind /dev "$root/dev" &&
        mount --bind /dev/pts "$root/dev/pts" &&
        git clone --quiet . "$root/root/velmora-units-converter"
}

# As a user would: a root shell with a plain environment, no display.
first_command() {
    chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        bash -c 'cd /root/velmora-units-converter && scripts/run.sh' | tee "$root.run" ||
        { rm -f "$root.run"; return 1; }
    screenshot=$(sed -n 's/^No display: .* Screenshot: //p' "$root.run")
    rm -f "$root.run"
    [ -n "$screenshot" ] && [ -f "$root$screenshot" ] ||
        { echo "no screenshot path printed"; return 1; }
    echo "screenshot: $root$screenshot"
}

# The window opens centred on the 1024 x 768 screen at 350 x 230, on its
# light blue (107, 191, 237), with its controls drawn; around it the bare
# X server's black.
screenshot_shows_window() {
    local inside corner
    inside=$(chroot "$root" convert "$screenshot" -crop 330x210+347+279 +repage \
        -fill white -fuzz 1% +opaque '#6BBFED' -fill black -opaque '#6BBFED' \
        -format '%[fx:mean]' info:)
    corner=$(chroot "$root" convert "$screenshot" -crop 100x100+0+0 +repage \
        -format '%[fx:maxima]' info:)
    echo "window's blue over $(awk -v m="$inside" 'BEGIN { printf "%.0f", (1 - m) * 100 }')% of its inside; corner's brightest $corner"
    awk -v m="$inside" -v c="$corner" 'BEGIN { exit !(m > 0.05 && m < 0.6 && c == 0) }'
}

step "minimal $release root from $archive" make_root
step "scripts/run.sh in the root" first_command
step "the screenshot shows the window" screenshot_shows_window
steps_summary
