# Sourced: a minimal Debian root of a release (debootstrap --variant=minbase,
# from the archive this machine's apt names) with a clone of the project in
# /root/velmora-units-converter, commands run in it as a user runs them, and
# everything it started ended and unmounted when it is left. As root.
#   make_root CODENAME   makes it in $root (set here) and clones the project;
#   in_root COMMAND      runs COMMAND in the clone, as a plain root shell;
#   leave_root           ends, unmounts and deletes it (set as the EXIT trap).

root=$(mktemp -d /var/tmp/velmora-fresh-root.XXXXXX)
# Readable by apt's own user inside, as a root directory is.
chmod 755 "$root"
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

# The main archive from this machine's own sources: the project names no
# host. Debian's archive serves every release.
archive=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' \
    'Identifier: Packages' 'Component: main' | grep -E ' [a-z]+$' | head -n 1 | cut -d' ' -f1)

make_root() {
    debootstrap --variant=minbase "$1" "$root" "$archive" >"$root.log" 2>&1 ||
        { tail -n 20 "$root.log"; rm -f "$root.log"; return 1; }
    rm -f "$root.log"
    cp /etc/resolv.conf "$root/etc/resolv.conf" &&
        mount -t proc proc "$root/proc" &&
        mount -t sysfs sys "$root/sys" &&
        mount --bind /dev "$root/dev" &&
        mount --bind /dev/pts "$root/dev/pts" &&
        git clone --quiet . "$root/root/velmora-units-converter"
}

# A command in the clone, as a user runs it: a root shell with a plain
# environment and no display.
in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        bash -c "set -euo pipefail; cd /root/velmora-units-converter; $1"
}
