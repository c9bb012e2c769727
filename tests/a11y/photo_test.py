"""A photo pasted into the real window on a virtual X server, from the clipboard xclip
offers, heard on the accessibility bus: what was read, or that it could not be read, in
the window's description. Usage: photo_test.py PROGRAM RENDERPART [unittest arguments]"""
import os
import subprocess
import sys
import tempfile
import unittest

import atspisession as s
import xwindow as xw

PROGRAM = None
RENDERPART = None
XK_V = 0x76
BROWN, BLACK, RED, GOLD = 1, 0, 2, 10


class PastedPhoto(unittest.TestCase):
    def setUp(self):
        self.x = xw.Server()
        self.folder = tempfile.TemporaryDirectory()
        s.set_status("IsEnabled", True)
        self.program = s.start([PROGRAM], env=self.x.env())
        self.window = self.x.wait_for_window(self.program.pid)
        self.frame = s.wait_for(lambda: s.application("Ohmerly"), "the application")[0]
        self.x.focus(self.window)
        s.pump(0.2)

    def tearDown(self):
        self.program.kill()
        self.program.wait(timeout=s.LIMIT)
        errors = self.program.stderr.read()
        self.assertFalse(errors, errors)
        self.folder.cleanup()

    def paste(self, *bands):
        """Renders the part, offers it on the clipboard and pastes it; the description."""
        path = os.path.join(self.folder.name, "part.png")
        subprocess.run([RENDERPART, path] + [str(b) for b in bands], check=True)
        xclip = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-t",
                                  "image/png", "-i", path], env=self.x.env(),
                                 stderr=subprocess.DEVNULL)
        try:
            s.pump(0.3)  # xclip takes the clipboard
            events = s.Events("object:property-change:accessible-description")
            self.x.keys(xw.XK_Control_L, XK_V)
            s.wait_for(lambda: any(e[1] == "Ohmerly" for e in events.seen), "the description")
            return self.frame.description
        finally:
            xclip.kill()
            xclip.wait()

    def test_a_photo_read_is_told_with_the_new_result(self):
        said = self.paste(BROWN, BLACK, RED, GOLD)
        self.assertTrue(said.startswith("1K Ohm   \u00b1 5%; photo read, "), said)
        self.assertTrue(said.endswith("% sure: Brown Black Red Gold"), said)

    def test_a_photo_not_read_is_told_and_the_result_stays(self):
        said = self.paste()
        self.assertTrue(said.startswith("162K Ohm   \u00b1 1%; photo not read: "), said)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    RENDERPART = sys.argv.pop(1)
    unittest.main()
