"""Faults of the accessibility bus, on the real program on a virtual X server: none of them
may stall the window. Each case starts a fault, then times keys from the press to the
window's changed pixels and prints the times; it fails only on a stall, a key held for a
second (the faults once held keys for 5 to 20 s), so that a busy machine passes it.
bench/a11y_faults_bench.py runs the same cases for their figures. Each test runs in a
session of its own (session.sh). Usage: faults_test.py PROGRAM [unittest arguments]"""
import os
import signal
import subprocess
import sys
import threading
import time
import unittest

import atspisession as s
import pyatspi
import rawbus
import xwindow as xw
from gi.repository import Gio, GLib

PROGRAM = None
STALL = 1.0  # seconds from a key to its pixels that count as a stall
# The first key after the registry stops waits for its answer, a second, and no longer.
FIRST_KEY_STALL = 3.0


def rss_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        return next(int(line.split()[1]) for line in f if line.startswith("VmRSS:"))


def sanitized(pid):
    """Whether the program runs under AddressSanitizer, which keeps freed memory a while."""
    with open("/proc/%d/maps" % pid) as f:
        return "libasan" in f.read()


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def idle_after(pid, limit=10):
    """Whether the program uses no CPU for a whole second within `limit` seconds, once what
    it was given is done."""
    end = time.monotonic() + limit
    while time.monotonic() < end:
        before = cpu_seconds(pid)
        time.sleep(1)
        if cpu_seconds(pid) == before:
            return True
    return False


class BusFaults(unittest.TestCase):
    def setUp(self):
        self.x = xw.Server()
        s.set_status("IsEnabled", True)
        self.program = s.start([PROGRAM], env=self.x.env())
        self.window = self.x.wait_for_window(self.program.pid)
        self.frame = s.wait_for(lambda: s.application("Ohmerly"), "the application")[0]
        self.x.focus(self.window)
        self.address, self.bus = rawbus.accessibility_bus()
        self.name = s.wait_for(lambda: rawbus.name_of_process(self.bus, self.program.pid),
                               "the program's name on the bus")
        xw.settle(self.x, self.window)
        self.picture = self.x.capture_bytes(self.window)
        self.x.keys(xw.XK_Down)  # the focus shows, on Brown
        self.changed()
        self.down = True  # from now on Down and Up in turn move it between Brown and Red

    def tearDown(self):
        self.assertIsNone(self.program.poll(), "the program ended")
        self.program.kill()
        self.program.wait(timeout=s.LIMIT)
        errors = self.program.stderr.read()
        self.assertFalse(errors, errors)

    def key_time(self):
        """Seconds from a key press to the window's pixels showing it."""
        self.x.keys(xw.XK_Down if self.down else xw.XK_Up)
        self.down = not self.down
        return self.changed()

    def changed(self):
        """Seconds until the window's pixels change."""
        started = time.monotonic()
        while True:
            now = self.x.capture_bytes(self.window)
            s.pump()  # a listener of this process may be asked about the key
            if now and now != self.picture:
                self.picture = now
                return time.monotonic() - started
            if time.monotonic() > started + s.LIMIT:
                raise AssertionError("the key never reached the window")

    def keys_in_time(self, what, count=5, limit=STALL):
        times = [self.key_time() for _ in range(count)]
        print("%s: keys reached the pixels in %s ms" %
              (what, ", ".join("%.0f" % (t * 1000) for t in times)))
        self.assertLess(max(times), limit, what)
        return times

    def flood(self, calls, path, member, name=None, address=None,
              interface="org.a11y.atspi.Accessible"):
        """Sends the calls from a client that never reads, on a thread; returns it."""
        flooder = rawbus.RawBus(address or self.address)

        def send():
            for _ in range(calls):
                flooder.send(name or self.name, path, interface, member)

        thread = threading.Thread(target=send)
        thread.start()
        return flooder, thread

    def test_a_client_that_never_reads_its_replies(self):
        idle = rss_kib(self.program.pid)
        cpu = cpu_seconds(self.program.pid)
        flooder, thread = self.flood(50000, "/org/a11y/atspi/accessible/window", "GetChildren")
        time.sleep(0.05)
        self.keys_in_time("while a client sends 50,000 calls and reads no reply")
        peak = rss_kib(self.program.pid)
        thread.join()
        self.assertTrue(idle_after(self.program.pid), "idle CPU after the flood")
        flooder.close()
        after = rss_kib(self.program.pid)
        print("memory: %d KiB before, %d KiB during, %d KiB after; CPU %.2f s for the flood" % (
            idle, peak, after, cpu_seconds(self.program.pid) - cpu))
        if not sanitized(self.program.pid):
            self.assertLess(after, idle + 1024)
        self.keys_in_time("after the flood")
        self.assertEqual(self.frame.childCount, 11)  # and it still answers

    def test_a_flood_on_the_connection_that_offers_keys(self):
        keys = next(n for n in rawbus.names_of_process(self.bus, self.program.pid)
                    if n != self.name)
        flooder, thread = self.flood(50000, "/org/a11y/atspi/accessible/window", "GetChildren",
                                     keys)
        time.sleep(0.05)
        self.keys_in_time("while 50,000 calls on the connection that offers keys wait")
        thread.join()
        self.assertTrue(idle_after(self.program.pid), "idle CPU after the flood")
        flooder.close()
        self.keys_in_time("after that flood")

    def test_a_flood_on_the_session_bus(self):
        """The connection to the session bus, where the program follows the setting, is
        served a bounded amount a wake-up, as the bridge's is. Clients that sent 200,000
        calls while the program was stopped hang up: the bus then hands the program their
        calls as fast as it reads them, and keys go on reaching the window meanwhile."""
        address = os.environ["DBUS_SESSION_BUS_ADDRESS"]
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        name = next(rawbus.names_of_process(session, self.program.pid))
        idle = rss_kib(self.program.pid)
        cpu = cpu_seconds(self.program.pid)
        last = rawbus.RawBus(address)  # its call comes after the flood's
        os.kill(self.program.pid, signal.SIGSTOP)
        try:
            # Four clients, as the bus holds at most 50,000 unanswered calls of each.
            for _ in range(4):
                flooder, thread = self.flood(50000, "/", "Ping", name, address,
                                             "org.freedesktop.DBus.Peer")
                thread.join()
                flooder.close()
            last.send(name, "/", "org.freedesktop.DBus.Peer", "Ping")
        finally:
            os.kill(self.program.pid, signal.SIGCONT)
        answered = threading.Thread(target=last.read)
        answered.start()
        times, peak = [], idle
        end = time.monotonic() + s.LIMIT
        while answered.is_alive() and time.monotonic() < end:
            times += [self.key_time() for _ in range(5)]
            peak = max(peak, rss_kib(self.program.pid))
        answered.join(s.LIMIT)
        last.close()
        self.assertTrue(idle_after(self.program.pid), "idle CPU after the flood")
        after = rss_kib(self.program.pid)
        print("while 200,000 session-bus calls are handled: %d keys, the slowest in %.0f ms" % (
            len(times), max(times) * 1000))
        print("memory: %d KiB before, %d KiB during, %d KiB after; CPU %.2f s for the flood" % (
            idle, peak, after, cpu_seconds(self.program.pid) - cpu))
        self.assertLess(max(times), STALL)
        if not sanitized(self.program.pid):
            self.assertLess(after, idle + 1024)
        # The setting is still followed: off withdraws the bridge, on brings it back.
        s.set_status("IsEnabled", False)
        s.wait_for(lambda: not s.application("Ohmerly"), "the application to go")
        s.set_status("IsEnabled", True)
        s.wait_for(lambda: s.application("Ohmerly"), "the application to come back")

    def test_calls_on_long_paths_are_refused_at_once(self):
        caller = rawbus.RawBus(self.address)
        path = "/org/a11y/atspi/accessible" + "/c" * 30000  # 60 KB
        cpu = cpu_seconds(self.program.pid)
        for _ in range(20):
            caller.send(self.name, path, "org.a11y.atspi.Accessible", "GetRole")
        self.keys_in_time("while 20 calls on 60 KB paths wait")
        self.assertEqual([caller.read() for _ in range(20)], [rawbus.ERROR] * 20)
        print("20 calls on 60 KB paths: CPU %.3f s" % (cpu_seconds(self.program.pid) - cpu))
        caller.close()
        self.assertEqual(self.frame.childCount, 11)

    def test_only_exact_object_names_reach_objects(self):
        def role(name):
            try:
                return self.bus.call_sync(
                    self.name, "/org/a11y/atspi/accessible/" + name, "org.a11y.atspi.Accessible",
                    "GetRoleName", None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000,
                    None).unpack()[0]
            except GLib.Error as e:
                return Gio.DBusError.get_remote_error(e)

        unknown = "org.freedesktop.DBus.Error.UnknownObject"
        self.assertEqual({name: role(name) for name in (
            "c1", "c2_0", "c01", "c4294967297", "c4294967298_4294967296", "c2_00", "c1/x")},
            {"c1": "list", "c2_0": "list item", "c01": unknown, "c4294967297": unknown,
             "c4294967298_4294967296": unknown, "c2_00": unknown,
             "c1/x": unknown})

    def test_a_registry_that_stops_answering_is_not_waited_for(self):
        registry = int(subprocess.run(["pidof", "at-spi2-registryd"], capture_output=True,
                                      text=True, check=True).stdout.split()[0])
        os.kill(registry, signal.SIGSTOP)
        try:
            first = self.key_time()
            print("the first key after the registry stopped: %.0f ms" % (first * 1000))
            self.assertLess(first, FIRST_KEY_STALL)
            self.keys_in_time("while the registry is stopped")
        finally:
            os.kill(registry, signal.SIGCONT)
        # Once it answers again, the keys are offered to it and waited for again.
        heard = []

        def hear(event):
            heard.append(event.event_string)
            return False

        pyatspi.Registry.registerKeystrokeListener(
            hear, mask=0, kind=(pyatspi.KEY_PRESSED_EVENT,), synchronous=True, preemptive=True)
        s.pump(0.5)
        heard.clear()
        self.key_time()
        self.key_time()
        s.wait_for(lambda: len(heard) == 2, "the reader to hear the keys")
        self.keys_in_time("after the registry answers again")
        pyatspi.Registry.deregisterKeystrokeListener(hear, mask=0,
                                                     kind=(pyatspi.KEY_PRESSED_EVENT,))


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
