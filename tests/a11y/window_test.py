"""The real program on a virtual X server, on the accessibility bus, read and driven with
pyatspi; keys and pixels through the X server. Each test runs in a session of its own
(session.sh). Usage: window_test.py PROGRAM [unittest arguments]"""
import sys
import time
import unittest

import atspisession as s
import pyatspi
import xwindow as xw

PROGRAM = None


class RealWindow(unittest.TestCase):
    def start(self):
        self.program = s.start([PROGRAM], env=self.x.env())
        self.window = self.x.wait_for_window(self.program.pid)
        return self.program

    def setUp(self):
        self.x = xw.Server()

    def tearDown(self):
        if self.program.poll() is None:
            self.program.kill()
        self.program.wait(timeout=s.LIMIT)
        errors = self.program.stderr.read()
        self.assertFalse(errors, errors)

    def test_it_appears_with_its_frame_where_the_window_is_and_goes_when_closed(self):
        s.set_status("IsEnabled", True)
        s.Events("object:children-changed")  # how a reader hears of applications
        self.start()
        app = s.wait_for(lambda: s.application("Ohmerly"), "the application")
        self.assertEqual(app.childCount, 1)
        frame = app.getChildAtIndex(0)
        self.assertEqual((frame.getRoleName(), frame.name), ("frame", "Ohmerly"))
        x, y, width, height = self.x.geometry(self.window)
        box = frame.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        self.assertEqual((box.x, box.y, box.width, box.height), (0, 0, width, height))
        box = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.assertEqual((box.x, box.y, box.width, box.height), (x, y, width, height))
        self.assertNotEqual((x, y), (0, 0))  # the position the program asks for
        self.x.focus(self.window)
        self.x.keys(xw.XK_Control_L, xw.XK_q)
        self.program.wait(timeout=s.LIMIT)
        s.wait_for(lambda: s.application("Ohmerly") is None, "the application to go")

    def test_the_window_is_active_with_the_keyboard_focus(self):
        s.set_status("IsEnabled", True)
        self.start()
        frame = s.wait_for(lambda: s.application("Ohmerly"), "the application")[0]
        events = s.Events("window:activate", "object:state-changed:active")
        self.x.focus(self.window)
        s.wait_for(lambda: len(events.seen) == 2, "the activation")
        self.assertEqual([e[:3] for e in events.take()], [
            ("object:state-changed:active", "Ohmerly", 1), ("window:activate", "Ohmerly", 0)])
        self.assertTrue(frame.getState().contains(pyatspi.STATE_ACTIVE))

    def test_a_key_a_reader_keeps_does_nothing_in_the_window(self):
        s.set_status("IsEnabled", True)
        self.start()
        s.wait_for(lambda: s.application("Ohmerly"), "the application")
        heard = []

        def keep_down(event):
            heard.append(event.event_string)
            return event.id == xw.XK_Down

        pyatspi.Registry.registerKeystrokeListener(
            keep_down, mask=0, kind=(pyatspi.KEY_PRESSED_EVENT,), synchronous=True,
            preemptive=True)
        s.pump(0.2)
        self.x.focus(self.window)
        before = xw.settle(self.x, self.window)
        self.x.keys(xw.XK_Down)
        s.wait_for(lambda: heard, "the reader to hear the key")
        s.pump(0.3)
        self.assertEqual(self.x.capture(self.window), before)  # no focus marker
        pyatspi.Registry.deregisterKeystrokeListener(
            keep_down, mask=0, kind=(pyatspi.KEY_PRESSED_EVENT,))
        s.pump(0.2)
        self.x.keys(xw.XK_Down)
        xw.wait_until_changed(self.x, self.window, before, "the focus marker")
        self.assertEqual(heard, ["Down"])

    def test_off_it_starts_nothing_and_appears_when_turned_on(self):
        self.start()
        xw.settle(self.x, self.window)  # the window shows: the bridge has asked
        s.pump(0.3)
        self.assertEqual(s.session_names(), ["org.freedesktop.DBus"])
        started = time.monotonic()
        s.set_status("IsEnabled", True)
        s.wait_for(lambda: s.application("Ohmerly"), "the application")
        print("appeared %.0f ms after IsEnabled" % ((time.monotonic() - started) * 1000))


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
