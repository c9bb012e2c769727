"""The bridge on the accessibility bus, read and driven with pyatspi, on the fixture form
(fixture.cpp) that runs without a display. Each test runs in a session of its own
(session.sh). Usage: fixture_test.py FIXTURE [unittest arguments]"""
import os
import select
import sys
import time
import unittest

import atspisession as s
import pyatspi

FIXTURE = None
XK_Down, XK_space, XK_x = 0xFF54, 0x20, 0x78


class Fixture:
    def __init__(self, env=None):
        self.proc = s.start([FIXTURE], env=env, stdin=s.subprocess.PIPE)
        self._out = b""

    def command(self, line):
        """Sends a command and waits for its answer, hearing events meanwhile (a reader
        that keeps keys answers from this process)."""
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        fd = self.proc.stdout.fileno()
        end = time.monotonic() + s.LIMIT
        while b"\n" not in self._out:
            if time.monotonic() > end:
                raise AssertionError("no answer to " + line)
            s.pump()
            if select.select([fd], [], [], 0.01)[0]:
                chunk = os.read(fd, 256)
                if not chunk:
                    raise AssertionError("the fixture ended: " + self.proc.stderr.read())
                self._out += chunk
        answer, self._out = self._out.split(b"\n", 1)
        s.pump(0.1)  # the events of the frame
        return answer.decode()

    def quit(self):
        self.proc.stdin.write("quit\n")
        self.proc.stdin.flush()
        self.proc.wait(timeout=s.LIMIT)
        return self.proc.stderr.read()


def frame_of(app):
    return app.getChildAtIndex(0)


class Served(unittest.TestCase):
    """With IsEnabled on before the program starts."""

    def setUp(self):
        s.set_status("IsEnabled", True)
        self.fixture = Fixture()
        self.app = s.wait_for(lambda: s.application("Fixture program"), "the application")
        self.frame = frame_of(self.app)
        self.swatches, self.second, self.button, self.result = list(self.frame)

    def tearDown(self):
        self.assertEqual(self.fixture.quit(), "")

    def test_tree_roles_names_states_and_interfaces(self):
        self.assertEqual(self.app.getRoleName(), "application")
        self.assertEqual(self.app.childCount, 1)
        self.assertEqual(self.app.toolkitName, "ohmerly")
        self.assertEqual((self.frame.getRoleName(), self.frame.name), ("frame", "Fixture"))
        self.assertEqual(self.frame.parent, self.app)
        rows = [(c.getRoleName(), c.name, c.childCount, c.getIndexInParent())
                for c in self.frame]
        self.assertEqual(rows, [("list", "", 3, 0), ("list", "", 1, 1),
                                ("push button", "Fewer", 0, 2), ("status bar", "", 0, 3)])
        items = [(i.getRoleName(), i.name, i.getIndexInParent(), i.parent == self.swatches)
                 for i in self.swatches]
        self.assertEqual(items, [("list item", "Black", 0, True), ("list item", "Brown", 1, True),
                                 ("list item", "Red", 2, True)])
        states = self.swatches[1].getState()
        for state in (pyatspi.STATE_VISIBLE, pyatspi.STATE_SHOWING, pyatspi.STATE_ENABLED,
                      pyatspi.STATE_FOCUSABLE, pyatspi.STATE_SELECTABLE):
            self.assertTrue(states.contains(state), pyatspi.stateToString(state))
        self.assertFalse(states.contains(pyatspi.STATE_SELECTED))
        self.assertTrue(self.frame.getState().contains(pyatspi.STATE_FOCUSED))
        interfaces = {n: sorted(pyatspi.listInterfaces(n)) for n in
                      (self.app, self.frame, self.swatches[0], self.button, self.result)}
        self.assertNotIn("Component", interfaces[self.app])
        self.assertIn("Component", interfaces[self.frame])
        self.assertIn("Action", interfaces[self.swatches[0]])
        self.assertIn("Action", interfaces[self.button])
        self.assertNotIn("Action", interfaces[self.result])
        self.assertIn("Text", interfaces[self.result])
        extents = self.swatches[1].queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        self.assertEqual((extents.x, extents.y, extents.width, extents.height), (10, 30, 20, 20))
        at = self.frame.queryComponent().getAccessibleAtPoint(15, 45, pyatspi.WINDOW_COORDS)
        self.assertEqual(at.name, "Brown")

    def test_an_action_changes_the_text_and_tells_the_focused_swatch(self):
        events = s.Events("object:text-changed", "object:property-change",
                          "object:state-changed:focused")
        self.swatches[2].queryAction().doAction(0)
        s.wait_for(lambda: any(e[0] == "object:text-changed:insert" for e in events.seen),
                   "the text change")
        line = "162K Ohm   \u00b1 1%"
        seen = events.take()
        # The focus moves in order, one focused object at a time; the rest in its own order.
        self.assertEqual([e for e in seen if e[0].endswith("focused")], [
            ("object:state-changed:focused", "Fixture", 0, 0, 0),
            ("object:state-changed:focused", "Red", 1, 0, 0)])
        self.assertEqual([e for e in seen if not e[0].endswith("focused")], [
            ("object:property-change:accessible-description", "Red", 0, 0, line),
            ("object:text-changed:insert", line, 0, 15, line),
            ("object:property-change:accessible-name", line, 0, 0, line)])
        text = self.result.queryText()
        self.assertEqual((text.getText(0, -1), text.characterCount), (line, 15))
        self.assertEqual(text.getText(5, 8), "Ohm")
        self.assertEqual(text.getTextAtOffset(6, pyatspi.TEXT_BOUNDARY_WORD_START),
                         ("Ohm   ", 5, 11))
        self.assertTrue(self.swatches[2].getState().contains(pyatspi.STATE_SELECTED))
        self.swatches[1].queryAction().doAction(0)
        s.wait_for(lambda: any(e[0] == "object:text-changed:insert" for e in events.seen),
                   "the second text change")
        changes = [e for e in events.take() if e[0].startswith("object:text-changed")]
        self.assertEqual(changes, [
            ("object:text-changed:delete", "1 Ohm   \u00b1 1%", 0, 15, line),
            ("object:text-changed:insert", "1 Ohm   \u00b1 1%", 0, 12, "1 Ohm   \u00b1 1%")])

    def test_keys_move_the_focus_in_order_and_a_reader_may_keep_one(self):
        events = s.Events("object:state-changed:focused")
        for _ in range(3):
            self.assertEqual(self.fixture.command("key %d Down" % XK_Down), "done")
        self.assertEqual([(e[1], e[2]) for e in events.take()], [
            ("Fixture", 0), ("Black", 1), ("Black", 0), ("Brown", 1), ("Brown", 0), ("Red", 1)])
        heard = []

        def keep_x(event):
            heard.append((event.id, event.event_string))
            return event.id == XK_x

        pyatspi.Registry.registerKeystrokeListener(
            keep_x, mask=0, kind=(pyatspi.KEY_PRESSED_EVENT,),
            synchronous=True, preemptive=True)
        s.pump(0.2)
        self.assertEqual(self.fixture.command("key %d x" % XK_x), "done consumed", heard)
        self.assertEqual(self.fixture.command("key %d space" % XK_space), "done")
        self.assertEqual(heard, [(XK_x, "x"), (XK_space, "space")])
        self.assertTrue(self.swatches[2].getState().contains(pyatspi.STATE_SELECTED))

    def test_the_switch_replaces_the_items_and_hides_the_second_list(self):
        events = s.Events("object:children-changed", "object:state-changed:showing",
                          "object:state-changed:checked")
        old = list(self.swatches)
        self.button.queryAction().doAction(0)
        s.wait_for(lambda: len(events.seen) >= 3, "the changes")
        seen = events.take()
        self.assertEqual([e[:3] for e in seen if "children" in e[0]],
                         [("object:children-changed:remove", "", 2)])
        self.assertIn(("object:state-changed:showing", "", 0, 0, 0), seen)
        self.assertIn(("object:state-changed:checked", "Fewer", 1, 0, 0), seen)
        self.assertEqual([i.name for i in self.swatches], ["Black", "Brown"])
        self.assertFalse(self.second.getState().contains(pyatspi.STATE_SHOWING))
        self.assertFalse(self.second[0].getState().contains(pyatspi.STATE_VISIBLE))
        self.assertEqual(self.second.childCount, 1)  # a hidden list keeps its items
        self.assertEqual(list(self.swatches), old[:2])  # the items that stay are the same
        self.button.queryAction().doAction(0)
        s.wait_for(lambda: self.swatches.childCount == 3, "the third item again")
        # The reader hears the event through the registry, after the answer that showed it.
        s.wait_for(lambda: any("children" in e[0] for e in events.seen), "the third item's event")
        self.assertEqual([e[:3] for e in events.take() if "children" in e[0]],
                         [("object:children-changed:add", "", 2)])

    def test_activation_is_told_as_a_window_event(self):
        events = s.Events("window:activate", "window:deactivate", "object:state-changed:active")
        self.fixture.command("active 1")
        self.assertTrue(self.frame.getState().contains(pyatspi.STATE_ACTIVE))
        self.fixture.command("active 0")
        self.assertEqual([e[:3] for e in events.take()], [
            ("object:state-changed:active", "Fixture", 1), ("window:activate", "Fixture", 0),
            ("object:state-changed:active", "Fixture", 0), ("window:deactivate", "Fixture", 0)])


class Following(unittest.TestCase):
    """The setting and the bus while the program runs."""

    def test_off_it_calls_nothing_then_follows_the_setting(self):
        fixture = Fixture()
        fixture.command("active 1")  # the bridge is loaded and has asked
        s.pump(0.3)
        self.assertEqual(s.session_names(), ["org.freedesktop.DBus"])
        s.Events("object:children-changed")  # how a reader hears of applications
        s.set_status("IsEnabled", True)
        s.wait_for(lambda: s.application("Fixture program"), "the application")
        s.set_status("IsEnabled", False)
        s.wait_for(lambda: s.application("Fixture program") is None, "the withdrawal")
        # The launcher turns IsEnabled on with ScreenReaderEnabled; either one keeps it.
        s.set_status("ScreenReaderEnabled", True)
        s.wait_for(lambda: s.application("Fixture program"), "the application for the reader")
        s.set_status("IsEnabled", False)
        s.pump(0.3)
        self.assertTrue(s.application("Fixture program"))
        s.set_status("ScreenReaderEnabled", False)
        s.wait_for(lambda: s.application("Fixture program") is None, "the reader's withdrawal")
        s.set_status("IsEnabled", True)
        s.wait_for(lambda: s.application("Fixture program"), "the application again")
        self.assertEqual(fixture.quit(), "")
        s.wait_for(lambda: s.application("Fixture program") is None, "the end")

    def test_without_a_session_bus_nothing_is_printed(self):
        for address in (None, "unix:path=" + os.environ["XDG_RUNTIME_DIR"] + "/none"):
            env = {k: v for k, v in os.environ.items()
                   if k not in ("DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")}
            if address:
                env["DBUS_SESSION_BUS_ADDRESS"] = address
            fixture = Fixture(env)
            self.assertEqual(fixture.command("key %d Down" % XK_Down), "done")

            def loaded():
                with open("/proc/%d/maps" % fixture.proc.pid) as maps:
                    return "ohmerly-a11y.so" in maps.read()
            # The module loads a while after the first frame, on a thread at idle priority,
            # which a busy machine leaves waiting; with none named, it is not even loaded.
            if address:
                s.wait_for(loaded, "the bridge's module")
            else:
                s.pump(0.5)
                self.assertFalse(loaded())
            self.assertEqual(fixture.quit(), "")
            self.assertEqual(fixture.proc.returncode, 0)


if __name__ == "__main__":
    FIXTURE = sys.argv.pop(1)
    unittest.main()
