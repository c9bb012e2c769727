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
# sanitizer build.) The namespace's /tmp hides the real one: the folders of the real /tmp
# that hold the tests, the working folder or a program named in the command (a checkout
# kept in /tmp) are mounted again at their places in it.
# Usage: session.sh COMMAND [ARGUMENT...]
set -e
kept=
for path in "$(cd "$(dirname "$0")" && pwd)" "$PWD" "$@"; do
    case "$path" in /tmp/?*)
        top=/tmp/$(printf '%s' "${path#/tmp/}" | cut -d/ -f1)
        case " $kept " in *" $top "*) ;; *) [ -d "$top" ] && kept="$kept $top" ;; esac
        ;;
    esac
done
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
as_root=
[ "$(id -u)" = 0 ] || as_root="--user --map-root-user"
# shellcheck disable=SC2086,SC2016
exec unshare $as_root --pid --fork --kill-child --mount-proc --mount --net sh -c '
    set -e
    kept=$1
    shift
    # Each kept folder stays reachable through a descriptor while the new /tmp covers it.
    n=3
    for dir in $kept; do
        eval "exec $n< \"\$dir\""
        n=$((n + 1))
    done
    mount -t tmpfs tmpfs /tmp
    n=3
    for dir in $kept; do
        mkdir -p "$dir"
        mount --no-canonicalize --bind "/proc/self/fd/$n" "$dir"
        eval "exec $n<&-"
        n=$((n + 1))
    done
    if [ -d /var/lib/xkb ]; then mount -t tmpfs tmpfs /var/lib/xkb; fi
    mkdir /tmp/home /tmp/config /tmp/cache /tmp/runtime
    chmod 700 /tmp/runtime
    export HOME=/tmp/home XDG_CONFIG_HOME=/tmp/config XDG_CACHE_HOME=/tmp/cache \
        XDG_RUNTIME_DIR=/tmp/runtime
    exec dbus-run-session -- "$@"' session "$kept" "$@"
