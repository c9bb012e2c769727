#!/bin/sh
# Runs a test command in a D-Bus session of its own (dbus-run-session), inside a process
# namespace that takes every process started in it down with it, however the test ends,
# and with HOME and the XDG folders in FOLDER, emptied first: turning the accessibility bus
# on writes a setting there through dconf, where it would persist.
# Usage: session.sh FOLDER COMMAND [ARGUMENT...]
set -e
folder=$1
shift
rm -rf "$folder"
mkdir -p "$folder/home" "$folder/config" "$folder/cache" "$folder/runtime"
chmod 700 "$folder/runtime"
export HOME="$folder/home" XDG_CONFIG_HOME="$folder/config" XDG_CACHE_HOME="$folder/cache" \
    XDG_RUNTIME_DIR="$folder/runtime"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
exec unshare --pid --fork --kill-child dbus-run-session -- "$@"
