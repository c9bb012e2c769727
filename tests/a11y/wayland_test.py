"""The real program on a headless sway, on the accessibility bus, read with pyatspi. Runs
in a session of its own (session.sh). Usage: wayland_test.py PROGRAM [unittest arguments]"""
import sys
import unittest

import atspisession as s
import pyatspi
import swaysession

PROGRAM = None


class OnWayland(unittest.TestCase):
    def test_the_tree_the_focus_and_a_key_a_reader_keeps(self):
        sway = swaysession.Sway()
        s.set_status("IsEnabled", True)
        program = s.start([PROGRAM], env=sway.env())
        try:
            frame = s.wait_for(lambda: s.application("Ohmerly"), "the application")[0]
            self.assertEqual((frame.getRoleName(), frame.name), ("frame", "Ohmerly"))
            self.assertEqual([c.name for c in frame][1:3], ["First digit", "Second digit"])
            events = s.Events("object:state-changed:focused")
            sway.key("Down")
            s.wait_for(lambda: len(events.seen) == 2, "the focus events")
            self.assertEqual([e[1:3] for e in events.take()], [("Ohmerly", 0), ("Brown", 1)])
            heard = []

            def keep(event):
                heard.append(event.event_string)
                return True

            pyatspi.Registry.registerKeystrokeListener(
                keep, mask=0, kind=(pyatspi.KEY_PRESSED_EVENT,), synchronous=True,
                preemptive=True)
            s.pump(0.2)
            sway.key("Down")
            s.wait_for(lambda: heard, "the reader to hear the key")
            s.pump(0.3)
            self.assertEqual((heard, events.take()), (["Down"], []))  # the focus stayed
        finally:
            program.kill()
            program.wait(timeout=s.LIMIT)
        errors = program.stderr.read()
        self.assertFalse(errors, errors)


    def test_at_scale_2_places_are_in_the_compositors_logical_pixels(self):
        sway = swaysession.Sway(scale=2)
        s.set_status("IsEnabled", True)
        program = s.start([PROGRAM], env=sway.env())
        try:
            frame = s.wait_for(lambda: s.application("Ohmerly"), "the application")[0]
            box = frame.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
            self.assertEqual((box.x, box.y, box.width, box.height), (0, 0, 374, 280))
            red = next(c for c in frame if c.name == "First digit")[1]
            box = red.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
            self.assertEqual((box.x, box.y, box.width, box.height), (71, 110, 15, 15))
            at = frame.queryComponent().getAccessibleAtPoint(78, 117, pyatspi.WINDOW_COORDS)
            self.assertEqual(at.name, "Red")
            status = next(c for c in frame if c.getRole() == pyatspi.ROLE_STATUS_BAR)
            x, y, _, _ = status.queryText().getCharacterExtents(0, pyatspi.WINDOW_COORDS)
            self.assertEqual((x, y), (238, 104))
        finally:
            program.kill()
            program.wait(timeout=s.LIMIT)
        errors = program.stderr.read()
        self.assertFalse(errors, errors)

    def test_a_listener_hears_each_press_and_release(self):
        sway = swaysession.Sway()
        s.set_status("IsEnabled", True)
        program = s.start([PROGRAM], env=sway.env())
        try:
            s.wait_for(lambda: s.application("Ohmerly"), "the application")
            heard = []

            def hear(event):
                pressed = event.type == pyatspi.KEY_PRESSED_EVENT
                heard.append(("press" if pressed else "release", event.event_string))
                return False

            pyatspi.Registry.registerKeystrokeListener(
                hear, mask=list(pyatspi.allModifiers()),
                kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT), synchronous=True,
                preemptive=True)
            s.pump(0.2)
            sway.key("Down")
            s.wait_for(lambda: len(heard) >= 2, lambda: "the first key: %s" % heard)
            sway.key("Right")
            s.wait_for(lambda: len(heard) >= 4, lambda: "the keys: %s" % heard)
            self.assertEqual(heard, [("press", "Down"), ("release", "Down"), ("press", "Right"),
                                     ("release", "Right")])
        finally:
            program.kill()
            program.wait(timeout=s.LIMIT)
        errors = program.stderr.read()
        self.assertFalse(errors, errors)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
