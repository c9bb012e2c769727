"""The real program on a virtual X server, on the accessibility bus, read and driven with
pyatspi; keys and pixels through the X server. Each test runs in a session of its own
(session.sh). Usage: window_test.py PROGRAM [unittest arguments]"""
import sys
import time
import unittest

import atspisession as s
import pyatspi
import rawbus
import xwindow as xw
from gi.repository import Gio, GLib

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
        self.x.focus(self.window)
        s.pump(0.3)
        self.assertEqual(s.session_names(), ["org.freedesktop.DBus"])
        events = s.Events("window:activate", "object:state-changed:focused")  # starts the bus
        started = time.monotonic()
        s.set_status("IsEnabled", True)
        s.wait_for(lambda: s.application("Ohmerly"), "the application")
        print("appeared %.0f ms after IsEnabled" % ((time.monotonic() - started) * 1000))
        # The window was active before the reader could hear it: it says so on arriving.
        s.wait_for(lambda: len(events.seen) == 2, "the activation")
        self.assertEqual([e[:3] for e in events.take()], [
            ("window:activate", "Ohmerly", 0), ("object:state-changed:focused", "Ohmerly", 1)])


class KeysOfAReader(RealWindow):
    """What a reader's keystroke listener hears, and a reader that keeps keys as one does
    with its own modifier key: from its press to its release."""

    def setUp(self):
        super().setUp()
        s.set_status("IsEnabled", True)
        self.start()
        s.wait_for(lambda: s.application("Ohmerly"), "the application")
        self.x.focus(self.window)
        self.heard = []
        self.kinds = (pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT)

    def listen(self, listener):
        pyatspi.Registry.registerKeystrokeListener(listener, mask=list(pyatspi.allModifiers()),
                                                   kind=self.kinds, synchronous=True,
                                                   preemptive=True)
        s.pump(0.2)

    def hear(self, event):
        pressed = event.type == pyatspi.KEY_PRESSED_EVENT
        self.heard.append(("press" if pressed else "release", event.event_string,
                           event.modifiers))
        return False

    def test_a_listener_hears_each_press_and_release_in_order_with_its_modifiers(self):
        self.listen(self.hear)
        self.x.keys(xw.XK_Down)
        self.x.keys(xw.XK_Shift_L, xw.XK_Right)
        s.wait_for(lambda: len(self.heard) >= 6, lambda: "the presses and releases: %s" % self.heard)
        shift = 1
        self.assertEqual(self.heard, [
            ("press", "Down", 0), ("release", "Down", 0), ("press", "Shift_L", 0),
            ("press", "Right", shift), ("release", "Right", shift),
            ("release", "Shift_L", shift)])

    def test_after_the_readers_own_modifier_key_space_still_paints(self):
        held = []

        def like_a_reader(event):
            """Keeps Insert, and every key while Insert is held, as its modifier."""
            self.hear(event)
            if event.id == xw.XK_Insert:
                held[:] = [True] if event.type == pyatspi.KEY_PRESSED_EVENT else []
                return True
            return bool(held)

        self.listen(like_a_reader)
        before = xw.settle(self.x, self.window)
        self.x.keys(xw.XK_Insert, xw.XK_x)  # the reader's own command: nothing in the window
        s.wait_for(lambda: len(self.heard) == 4, "the reader's command")
        s.pump(0.3)
        self.assertEqual(self.x.capture(self.window), before)
        self.x.keys(xw.XK_Down)  # the focus shows on Brown in the first chart
        xw.wait_until_changed(self.x, self.window, before, "the focus")
        self.x.keys(xw.XK_Down)  # onto Red
        self.x.keys(xw.XK_space)
        red = 0xFF0000
        s.wait_for(lambda: self.x.capture(self.window)[55][78] == red, "the first band painted red")


class ReadByAReader(RealWindow):
    """The window's tree as the widget layer describes it, read and driven on the bus."""

    def setUp(self):
        super().setUp()
        s.set_status("IsEnabled", True)
        self.start()
        self.frame = s.wait_for(lambda: s.application("Ohmerly"), "the application")[0]
        self.x.focus(self.window)
        s.pump(0.2)

    def child(self, name):
        return next(c for c in self.frame if c.name == name)

    def test_the_tree_and_the_result_text(self):
        self.assertEqual([(c.getRoleName(), c.name, c.childCount) for c in self.frame], [
            ("image", "Brown Blue Red Orange Brown", 0), ("list", "First digit", 9),
            ("list", "Second digit", 10), ("list", "Third digit", 10), ("list", "Multiplier", 9),
            ("list", "Tolerance", 8), ("push button", "Four bands", 0),
            ("push button", "Five bands", 0), ("label", "", 0),
            ("label", f"Brenlow Freeware \u00a9 1999-{time.localtime().tm_year - 2000} "
                      "www.brenlow.example", 0),
            ("status bar", "162K Ohm   \u00b1 1%", 0)])
        text = self.child("162K Ohm   \u00b1 1%").queryText()
        self.assertEqual((text.getText(0, -1), text.characterCount), ("162K Ohm   \u00b1 1%", 15))
        tolerance = self.child("Tolerance")
        result = "; 162K Ohm   \u00b1 1%"
        self.assertEqual([(i.name, i.description) for i in tolerance][:3],
                         [("Brown", "\u00b1 1%" + result), ("Red", "\u00b1 2%" + result),
                          ("Green", "\u00b1 0.5%" + result)])
        self.assertTrue(tolerance[0].getState().contains(pyatspi.STATE_SELECTED))
        self.assertTrue(self.child("Five bands").getState().contains(pyatspi.STATE_CHECKED))

    def test_a_review_finds_each_character_where_the_window_drew_it(self):
        status = next(c for c in self.frame if c.getRole() == pyatspi.ROLE_STATUS_BAR)
        text = status.queryText()
        line = text.getText(0, -1)
        picture = xw.settle(self.x, self.window)
        boxes = [text.getCharacterExtents(i, pyatspi.WINDOW_COORDS) for i in range(len(line))]
        box = status.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        for i, (x, y, width, height) in enumerate(boxes):
            self.assertTrue(box.x <= x and x + width <= box.x + box.width and
                            box.y <= y and y + height <= box.y + box.height, (i, boxes[i]))
            ink = any(picture[row][column] != 0xFFFFFF for row in range(y, y + height)
                      for column in range(x, x + width))
            self.assertTrue(ink or line[i] == " ", (i, line[i]))
        self.assertEqual([b[0] + b[2] for b in boxes[:-1]], [b[0] for b in boxes[1:]])
        whole = text.getRangeExtents(0, len(line), pyatspi.WINDOW_COORDS)
        self.assertEqual((whole[0], whole[2]), (boxes[0][0], sum(b[2] for b in boxes)))
        left, top, _, _ = self.x.geometry(self.window)
        on_screen = text.getCharacterExtents(5, pyatspi.DESKTOP_COORDS)
        self.assertEqual(on_screen, (boxes[5][0] + left, boxes[5][1] + top) + boxes[5][2:])
        x, y, width, height = boxes[6]
        self.assertEqual(text.getOffsetAtPoint(x + width // 2, y + height // 2,
                                               pyatspi.WINDOW_COORDS), 6)
        self.assertEqual(text.getOffsetAtPoint(0, 0, pyatspi.WINDOW_COORDS), -1)
        # libatspi 2.46 hands the ranges to Python in a form that crashes it: asked directly.
        _, bus = rawbus.accessibility_bus()
        ranges = bus.call_sync(
            rawbus.name_of_process(bus, self.program.pid), status.path, "org.a11y.atspi.Text",
            "GetBoundedRanges",
            GLib.Variant("(iiiiuuu)", tuple(text.getRangeExtents(5, 8, pyatspi.WINDOW_COORDS)) +
                         (pyatspi.WINDOW_COORDS, pyatspi.TEXT_CLIP_BOTH, pyatspi.TEXT_CLIP_BOTH)),
            None, Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
        self.assertEqual([r[:3] for r in ranges], [(5, 8, "Ohm")])

    def test_an_action_on_a_swatch_paints_its_band_and_tells_the_text(self):
        green = 0x33CC33  # the paint of a Green band, which no band has at start

        def greens(picture):
            return sum(row[44:224].count(green) for row in picture[30:80])  # the resistor

        before = xw.settle(self.x, self.window)
        self.assertEqual(greens(before), 0)
        events = s.Events("object:text-changed", "object:state-changed:focused",
                          "object:property-change:accessible-description")
        swatch = next(i for i in self.child("First digit") if i.name == "Green")
        self.assertTrue(swatch.queryAction().doAction(0))
        s.wait_for(lambda: greens(self.x.capture(self.window)) > 0, "the band painted")
        s.wait_for(lambda: len(events.seen) >= 4, "the events")
        seen = events.take()
        self.assertIn(("object:state-changed:focused", "Green", 1, 0, 0), seen)
        # The new result reaches the swatch that now holds the focus, as its description.
        self.assertIn(("object:property-change:accessible-description", "Green", 0, 0,
                       "5; 562K Ohm   \u00b1 1%"), seen)
        self.assertEqual(swatch.description, "5; 562K Ohm   \u00b1 1%")
        self.assertEqual([e[2:] for e in seen if e[0].startswith("object:text-changed")][-2:], [
            (0, 15, "162K Ohm   \u00b1 1%"), (0, 15, "562K Ohm   \u00b1 1%")])
        status = next(c for c in self.frame if c.getRole() == pyatspi.ROLE_STATUS_BAR)
        self.assertEqual(status.queryText().getText(0, -1), "562K Ohm   \u00b1 1%")

    def test_arrow_keys_move_the_focus_in_order(self):
        events = s.Events("object:state-changed:focused")
        for _ in range(3):
            self.x.keys(xw.XK_Down)
        s.wait_for(lambda: len(events.seen) >= 6, "the focus events")
        self.assertEqual([e[1:3] for e in events.take()], [
            ("Ohmerly", 0), ("Brown", 1), ("Brown", 0), ("Red", 1), ("Red", 0), ("Orange", 1)])

    def test_the_band_count_keys_tell_the_focus_in_the_new_list(self):
        events = s.Events("object:state-changed:focused")
        self.x.keys(xw.XK_Down)
        self.x.keys(xw.XK_Right)
        self.x.keys(xw.XK_Right)  # Brown in the third digits
        s.wait_for(lambda: len(events.seen) >= 6, "the focus on the third chart")
        events.take()
        for key, chart in ((xw.XK_4, "Multiplier"), (xw.XK_5, "Third digit")):
            self.x.keys(key)
            s.wait_for(lambda: events.seen, "the focus event of the key")
            s.pump(0.2)
            self.assertEqual([e[1:3] for e in events.take()], [("Brown", 0), ("Brown", 1)])
            self.assertEqual(list(self.frame)[3].name, chart)
            self.assertTrue(list(self.frame)[3][1].getState().contains(pyatspi.STATE_FOCUSED))

    def test_four_bands_change_the_third_chart_and_hide_the_fourth(self):
        third, fourth = list(self.frame)[3:5]
        events = s.Events("object:children-changed", "object:state-changed:showing")
        self.child("Four bands").queryAction().doAction(0)
        s.wait_for(lambda: self.child("Four bands").getState().contains(pyatspi.STATE_CHECKED),
                   "the switch")
        s.pump(0.2)
        seen = events.take()
        self.assertIn(("object:children-changed:remove", "Multiplier", 9, 0, ""), seen)
        self.assertIn(("object:state-changed:showing", "Multiplier", 0, 0, 0), seen)
        self.assertEqual((third.name, third.childCount, third[8].name), ("Multiplier", 9, "Silver"))
        self.assertFalse(fourth.getState().contains(pyatspi.STATE_SHOWING))
        self.assertFalse(fourth[0].getState().contains(pyatspi.STATE_VISIBLE))


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
