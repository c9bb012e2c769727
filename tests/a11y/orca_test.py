"""A journey with Orca, the screen reader, on the real program on a virtual X server: what
it says comes from its debug log, which it writes without a speech server. Each test runs
in a session of its own (session.sh), with a private HOME for Orca's settings; everything
it starts ends with it. Usage: orca_test.py PROGRAM [unittest arguments]"""
import os
import subprocess
import sys
import time
import unittest

import atspisession as s
import xwindow as xw

PROGRAM = None
XK_Home, XK_End, XK_t, XK_KP_Up, XK_KP_Page_Up = 0xFF50, 0xFF57, 0x74, 0xFF97, 0xFF9A
PAUSE = 1.5  # seconds between keys, so that Orca has handled each before the next
RED = 0xFF0000


class WithOrca(unittest.TestCase):
    def test_keys_review_and_the_orca_key_then_space_paints(self):
        x = xw.Server()
        s.set_status("IsEnabled", True)
        s.set_status("ScreenReaderEnabled", True)
        program = s.start([PROGRAM], env=x.env())
        window = x.wait_for_window(program.pid)
        s.wait_for(lambda: s.application("Ohmerly"), "the application")
        prefs, log = os.path.join(os.environ["HOME"], "orca"), os.path.join(
            os.environ["HOME"], "orca.log")
        orca = s.start(["orca", "--replace", "-u", prefs, "--debug-file", log], env=x.env())
        try:
            s.wait_for(lambda: s.application("orca"), "Orca", limit=60)
            time.sleep(3 * PAUSE)  # it has registered its keys
            x.focus(window)
            time.sleep(PAUSE)
            for keys in ((xw.XK_Down,), (xw.XK_Down,), (xw.XK_Insert, XK_t), (XK_End,),
                         (XK_Home,), (xw.XK_Down,), (xw.XK_space,), (XK_KP_Up,),
                         (XK_KP_Page_Up,)):
                x.keys(*keys)
                time.sleep(PAUSE)
            # After Orca's own key, Space is the window's again: the first band is red.
            s.wait_for(lambda: x.capture(window)[55][78] == RED, "the first band painted")
        finally:
            subprocess.run(["orca", "--quit"], env=x.env(), timeout=s.LIMIT,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                orca.wait(timeout=s.LIMIT)
            except subprocess.TimeoutExpired:
                orca.kill()
            program.kill()
            program.wait(timeout=s.LIMIT)
        with open(log, errors="replace") as f:
            said = [line.split("SPEECH OUTPUT: ", 1)[1].split("'")[1] for line in f
                    if "SPEECH OUTPUT: '" in line]
        print("\n".join(said))
        expected = ["First digit.", "List with 9 items.", "Brown.", "1; 162K Ohm   \u00b1 1%",
                    "Red.", "2; 162K Ohm   \u00b1 1%", "White.", "9; 162K Ohm   \u00b1 1%",
                    "Brown.", "1; 162K Ohm   \u00b1 1%", "Red.", "2; 162K Ohm   \u00b1 1%",
                    "2; 262K Ohm   \u00b1 1%"]
        at = 0
        for line in said:  # in this order, among the rest
            if at < len(expected) and line == expected[at]:
                at += 1
        self.assertEqual(expected[at:], [], said)
        self.assertIn("Red Red Red Red Red", said)  # the review's line: Red in every chart


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
