#!/bin/sh
# Runs a test command in a D-Bus session of its own (dbus-run-session), inside a process
# namespace that takes every process started in it down with it, however the test ends.
# The test's X servers and buses meet nobody else's: /tmp (lock files, sockets) and the
# abstract socket names (a network namespace) are its own, as X servers tell a stale lock
# file by a process id, which means nothing across process namespaces; so is the folder
# where X servers keep compiled keymaps, which each test's server on the same display
# number would write at once; /proc shows the namespace's processes. HOME and the XDG folders are fresh folders in that /tmp: turning
# the accessibility bus on writes a setting there through dconf, where it would persist.
# (Short paths, too: fontconfig 2.14 leaks a little with long ones, which fails the
# sanitizer build.)
# Usage: session.sh COMMAND [ARGUMENT...]
set -e
# The namespace's /tmp hides the real one, and with it a test or a program kept there.
for path in "$(cd "$(dirname "$0")" && pwd)" "$PWD" "$@"; do
    case "$path" in /tmp/*)
        echo "session.sh: the tests and programs must not lie in /tmp, which the session hides"
        exit 77
        ;;
    esac
done
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
as_root=
[ "$(id -u)" = 0 ] || as_root="--user --map-root-user"
# shellcheck disable=SC2086,SC2016
exec unshare $as_root --pid --fork --kill-child --mount-proc --mount --net sh -c '
    set -e
    mount -t tmpfs tmpfs /tmp
    if [ -d /var/lib/xkb ]; then mount -t tmpfs tmpfs /var/lib/xkb; fi
    mkdir /tmp/home /tmp/config /tmp/cache /tmp/runtime
    chmod 700 /tmp/runtime
    export HOME=/tmp/home XDG_CONFIG_HOME=/tmp/config XDG_CACHE_HOME=/tmp/cache \
        XDG_RUNTIME_DIR=/tmp/runtime
    exec dbus-run-session -- "$@"' session "$@"
