#!/bin/sh
# Runs a test command in a D-Bus session of its own (dbus-run-session), inside a process
# namespace that takes every process started in it down with it, however the test ends,
# and with HOME and the XDG folders in FOLDER, emptied first: turning the accessibility bus
# on writes a setting there through dconf, where it would persist. The test's X servers
# and buses meet nobody else's: /tmp (lock files, sockets) and the abstract socket names
# (a network namespace) are its own, as X servers tell a stale lock file by a process id
# that means nothing across process namespaces; /proc shows the namespace's processes.
# Usage: session.sh FOLDER COMMAND [ARGUMENT...]   (FOLDER outside /tmp)
set -e
folder=$1
shift
rm -rf "$folder"
mkdir -p "$folder/home" "$folder/config" "$folder/cache" "$folder/runtime"
chmod 700 "$folder/runtime"
export HOME="$folder/home" XDG_CONFIG_HOME="$folder/config" XDG_CACHE_HOME="$folder/cache" \
    XDG_RUNTIME_DIR="$folder/runtime"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
as_root=
[ "$(id -u)" = 0 ] || as_root="--user --map-root-user"
# shellcheck disable=SC2086,SC2016
exec unshare $as_root --pid --fork --kill-child --mount-proc --mount --net \
    sh -c 'mount -t tmpfs tmpfs /tmp && exec dbus-run-session -- "$@"' session "$@"
