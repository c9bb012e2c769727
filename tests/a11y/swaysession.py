"""A headless sway of the test's own, as an unprivileged user (sway refuses root), with its
runtime folder in the session's /tmp; killed with the test. Keys through wtype."""
import glob
import os
import subprocess

import atspisession as s

NOBODY = 65534
CONFIG = """xwayland disable
output HEADLESS-1 mode 1280x1024 position 0 0 scale {scale}
default_border none
default_floating_border none
focus_follows_mouse no
"""


class Sway:
    def __init__(self, scale=1):
        self.runtime, home = "/tmp/sway-runtime", "/tmp/sway-home"
        for folder in (self.runtime, home):
            os.makedirs(folder, mode=0o700)
            os.chown(folder, NOBODY, NOBODY)
        config = os.path.join(home, "config")
        with open(config, "w") as f:
            f.write(CONFIG.format(scale=scale))
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, HOME=home, WLR_BACKENDS="headless",
                   WLR_RENDERER="pixman", WLR_LIBINPUT_NO_DEVICES="1", WLR_HEADLESS_OUTPUTS="1")
        # Changing the user clears the parent-death signal: setpriv sets it again.
        self.proc = subprocess.Popen(
            ["setpriv", "--reuid=%d" % NOBODY, "--regid=%d" % NOBODY, "--clear-groups",
             "--pdeathsig", "SIGKILL", "--", "sway", "-c", config],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=s._die_with_parent)
        self.socket = s.wait_for(lambda: [p for p in glob.glob(self.runtime + "/wayland-*")
                                          if not p.endswith(".lock")], "sway's socket")[0]

    def env(self):
        return dict(os.environ, WAYLAND_DISPLAY=self.socket)

    def key(self, name):
        """Types one key; -s gives its virtual keyboard time to appear."""
        subprocess.run(["wtype", "-s", "120", "-k", name], check=True, timeout=s.LIMIT,
                       env=dict(os.environ, WAYLAND_DISPLAY=self.socket,
                                XDG_RUNTIME_DIR=self.runtime))
