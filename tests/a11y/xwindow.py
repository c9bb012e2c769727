"""A test's own connection to a virtual X server, through Xlib and XTest with ctypes: it
starts the server, finds a program's window by its process id, reads its pixels and
position, gives it the keyboard focus and types keys as a keyboard would."""
import ctypes
import os
import subprocess
import time

import atspisession as s

_x = ctypes.CDLL("libX11.so.6")
_xtst = ctypes.CDLL("libXtst.so.6")
_x.XOpenDisplay.restype = ctypes.c_void_p
_x.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x.XDefaultRootWindow.restype = ctypes.c_ulong
_x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x.XInternAtom.restype = ctypes.c_ulong
_x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                          ctypes.POINTER(ctypes.c_ulong),
                          ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                          ctypes.POINTER(ctypes.c_uint)]
_x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
                                  ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
                                  ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
                                  ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                  ctypes.POINTER(ctypes.c_void_p)]
_x.XFree.argtypes = [ctypes.c_void_p]
_x.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong)] + \
    [ctypes.POINTER(ctypes.c_int)] * 2 + [ctypes.POINTER(ctypes.c_uint)] * 4
_x.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                     ctypes.c_int, ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                     ctypes.POINTER(ctypes.c_int),
                                     ctypes.POINTER(ctypes.c_ulong)]
_x.XGetImage.restype = ctypes.c_void_p
_x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                         ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
_x.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
_x.XKeysymToKeycode.restype = ctypes.c_ubyte
_x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
_xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_ulong]
_xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                       ctypes.c_ulong]


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_uint8)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


XK_Control_L, XK_q, XK_Down, XK_Up, XK_Escape = 0xFFE3, 0x71, 0xFF54, 0xFF52, 0xFF1B
XK_Shift_L, XK_Insert, XK_space, XK_Right, XK_4, XK_5, XK_x = (0xFFE1, 0xFF63, 0x20, 0xFF53,
                                                                0x34, 0x35, 0x78)


class Server:
    """Xvfb on a free display, killed with the test; DISPLAY of the D-Bus session's services
    too, so that the registry started later knows the server."""

    def __init__(self):
        read, write = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "800x600x24",
             "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
            preexec_fn=s._die_with_parent, text=True)
        os.close(write)
        # The number and its newline come in two writes; closing before the second kills it.
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                raise AssertionError("Xvfb did not start: " + self.proc.stderr.read())
            number += chunk
        os.close(read)
        self.display = ":" + number.decode().strip()
        subprocess.run(["dbus-update-activation-environment", "DISPLAY=" + self.display],
                       check=True, timeout=s.LIMIT)
        self.d = _x.XOpenDisplay(self.display.encode())
        if not self.d:
            self.proc.kill()
            raise AssertionError("no X server on %s: %s" % (self.display, self.proc.stderr.read()))
        self.root = _x.XDefaultRootWindow(self.d)

    def env(self):
        return dict(os.environ, DISPLAY=self.display)

    def window_of(self, pid):
        """The mapped top-level window whose _NET_WM_PID is pid, or 0."""
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not _x.XQueryTree(self.d, self.root, ctypes.byref(root), ctypes.byref(parent),
                             ctypes.byref(children), ctypes.byref(count)):
            return 0
        found = 0
        atom = _x.XInternAtom(self.d, b"_NET_WM_PID", 0)
        for i in range(count.value):
            kind, fmt = ctypes.c_ulong(), ctypes.c_int()
            n, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
            if _x.XGetWindowProperty(self.d, children[i], atom, 0, 1, 0, 6, ctypes.byref(kind),
                                     ctypes.byref(fmt), ctypes.byref(n), ctypes.byref(after),
                                     ctypes.byref(data)) == 0 and data.value:
                if n.value == 1 and ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0] == pid:
                    found = children[i]
                _x.XFree(data)
        if children:
            _x.XFree(children)
        return found

    def wait_for_window(self, pid):
        return s.wait_for(lambda: self.window_of(pid), "the window")

    def geometry(self, w):
        """The window's position on the screen and its size."""
        root = ctypes.c_ulong()
        x, y = ctypes.c_int(), ctypes.c_int()
        width, height, border, depth = (ctypes.c_uint() for _ in range(4))
        _x.XGetGeometry(self.d, w, ctypes.byref(root), ctypes.byref(x), ctypes.byref(y),
                        ctypes.byref(width), ctypes.byref(height), ctypes.byref(border),
                        ctypes.byref(depth))
        child = ctypes.c_ulong()
        _x.XTranslateCoordinates(self.d, w, self.root, 0, 0, ctypes.byref(x), ctypes.byref(y),
                                 ctypes.byref(child))
        return x.value, y.value, width.value, height.value

    def capture_bytes(self, w):
        """The window's pixels as the server gives them, to compare quickly."""
        _, _, width, height = self.geometry(w)
        image = _x.XGetImage(self.d, w, 0, 0, width, height, 0xFFFFFFFF, 2)
        if not image:
            return None
        im = _XImage.from_address(image)
        raw = ctypes.string_at(im.data, im.bytes_per_line * im.height)
        _x.XFree(im.data)
        _x.XFree(image)
        return raw

    def capture(self, w):
        """The window's pixels, as rows of 0xRRGGBB."""
        _, _, width, height = self.geometry(w)
        image = _x.XGetImage(self.d, w, 0, 0, width, height, 0xFFFFFFFF, 2)
        if not image:
            return None
        im = _XImage.from_address(image)
        raw = ctypes.string_at(im.data, im.bytes_per_line * im.height)
        rows = [[int.from_bytes(raw[y * im.bytes_per_line + 4 * x:][:3], "little")
                 for x in range(im.width)] for y in range(im.height)]
        _x.XFree(im.data)  # what XDestroyImage, a macro, frees
        _x.XFree(image)
        return rows

    def focus(self, w):
        _x.XSetInputFocus(self.d, w, 2, 0)
        _x.XSync(self.d, 0)

    def keys(self, *syms):
        """Presses the keys in order and releases them in reverse, as fingers would."""
        codes = [_x.XKeysymToKeycode(self.d, sym) for sym in syms]
        for code in codes:
            _xtst.XTestFakeKeyEvent(self.d, code, 1, 0)
        for code in reversed(codes):
            _xtst.XTestFakeKeyEvent(self.d, code, 0, 0)
        _x.XSync(self.d, 0)


    def click(self, w, x, y):
        """Moves the pointer to (x, y) in the window and clicks the left button there."""
        left, top, _, _ = self.geometry(w)
        _xtst.XTestFakeMotionEvent(self.d, -1, left + x, top + y, 0)
        _xtst.XTestFakeButtonEvent(self.d, 1, 1, 0)
        _xtst.XTestFakeButtonEvent(self.d, 1, 0, 0)
        _x.XSync(self.d, 0)


def wait_until_changed(server, w, before, what):
    return s.wait_for(lambda: (lambda now: now if now and now != before else None)(
        server.capture(w)), what)


def settle(server, w):
    """The window's picture once two captures a little apart agree."""
    last = server.capture(w)
    end = time.monotonic() + s.LIMIT
    while time.monotonic() < end:
        time.sleep(0.05)
        now = server.capture(w)
        if now == last:
            return now
        last = now
    raise AssertionError("the window does not settle")
