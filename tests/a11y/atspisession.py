"""What the bridge's tests share: starting a program that dies with the test, turning the
accessibility bus on and off, finding an application with pyatspi, and hearing events.
Runs under session.sh, with Debian's /usr/bin/python3."""
import ctypes
import os
import signal
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

# Seconds that anything a test waits for may take: every wait ends as soon as what it waits
# for is there, and this is long enough for a machine with every core busy.
LIMIT = 60

_libc = ctypes.CDLL(None, use_errno=True)
_PR_SET_PDEATHSIG = 1


def _die_with_parent():
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)


def start(argv, env=None, stdin=None):
    """A program that is killed when this test process dies."""
    return subprocess.Popen(argv, env=env, stdin=stdin, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, preexec_fn=_die_with_parent, text=True)


def set_status(name, on):
    """Sets IsEnabled or ScreenReaderEnabled of org.a11y.Status (starting the launcher)."""
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                    "string:org.a11y.Status", "string:" + name,
                    "variant:boolean:" + ("true" if on else "false")],
                   check=True, stdout=subprocess.DEVNULL, timeout=LIMIT)


def session_names():
    """The names on the session bus, unique ones left out."""
    out = subprocess.run(["dbus-send", "--session", "--print-reply=literal",
                          "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                          "org.freedesktop.DBus.ListNames"],
                         check=True, capture_output=True, text=True, timeout=LIMIT).stdout
    return sorted(n for n in out.split() if not n.startswith(":") and "." in n)


def pump(seconds=0.0):
    """Runs GLib's loop, where pyatspi hears events, for about `seconds`."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.005)


def wait_for(condition, what, limit=LIMIT):
    end = time.monotonic() + limit
    while True:
        pump()
        value = condition()
        if value:
            return value
        if time.monotonic() >= end:
            raise AssertionError("timed out waiting for " + (what() if callable(what) else what))
        time.sleep(0.02)


def application(name):
    """The application of that name on the desktop, or None."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.name == name:
                return app
        except GLib.Error:
            pass  # an application that went while it was asked
    return None


def describe(node, depth=0):
    """The tree under `node`, one line a node: role, name, description, states."""
    states = sorted(pyatspi.stateToString(s) for s in node.getState().getStates())
    line = "  " * depth + "%s %r %r [%s]" % (node.getRoleName(), node.name, node.description,
                                            " ".join(states))
    return [line] + [l for child in node for l in describe(child, depth + 1)]


class Events:
    """Records the events of the given kinds, as (type, source name, details, any_data)."""

    def __init__(self, *kinds):
        self.seen = []
        self._kinds = kinds
        for kind in kinds:
            pyatspi.Registry.registerEventListener(self._hear, kind)
        pump(0.2)  # the registry has told the application of the listeners

    def _hear(self, event):
        try:
            source = event.source.name
        except GLib.Error:
            source = None
        data = event.any_data
        if isinstance(data, pyatspi.Accessible):
            try:
                data = data.name
            except GLib.Error:
                data = None  # an application that went
        self.seen.append((str(event.type), source, event.detail1, event.detail2, data))

    def close(self):
        for kind in self._kinds:
            pyatspi.Registry.deregisterEventListener(self._hear, kind)

    def take(self):
        seen, self.seen = self.seen, []
        return seen
