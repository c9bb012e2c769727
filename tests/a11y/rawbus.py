"""A D-Bus client of the test's own on a raw socket, for what no library lets a client do:
send calls and never read the replies, or name any object path at all. Method calls
without arguments only; replies are read whole and returned as their type."""
import os
import socket
import struct

from gi.repository import Gio, GLib

_METHOD_CALL, REPLY, ERROR = 1, 2, 3


def _pad(data, to):
    return data + b"\0" * (-len(data) % to)


def _string(code, text):
    raw = text.encode()
    if code == b"g":
        return struct.pack("<B", len(raw)) + raw + b"\0"
    return struct.pack("<I", len(raw)) + raw + b"\0"


def _call(serial, destination, path, interface, member):
    fields = b""
    for number, code, value in ((1, b"o", path), (2, b"s", interface), (3, b"s", member),
                                (6, b"s", destination)):
        fields = _pad(fields, 8)
        fields += struct.pack("<BB", number, 1) + code + b"\0" + _string(code, value)
    header = struct.pack("<cBBBIII", b"l", _METHOD_CALL, 0, 1, 0, serial, len(fields))
    return _pad(header + fields, 8)


def _address_path(address):
    """The socket a unix: address names (its first entry)."""
    entry = address.split(";")[0]
    assert entry.startswith("unix:"), address
    keys = dict(part.split("=", 1) for part in entry[5:].split(","))
    if "abstract" in keys:
        return "\0" + keys["abstract"]
    return keys["path"]


class RawBus:
    def __init__(self, address):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(_address_path(address))
        self.sock.sendall(b"\0AUTH EXTERNAL " + str(os.getuid()).encode().hex().encode() +
                          b"\r\n")
        answer = b""
        while not answer.endswith(b"\r\n"):
            answer += self.sock.recv(256)
        assert answer.startswith(b"OK"), answer
        self.sock.sendall(b"BEGIN\r\n")
        self.serial = 0
        self._in = b""
        self.send("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                  "Hello")
        assert self.read() == REPLY

    def send(self, destination, path, interface, member):
        self.serial += 1
        self.sock.sendall(_call(self.serial, destination, path, interface, member))

    def read(self):
        """The type of the next message that is a reply or an error; signals are skipped."""
        while True:
            while len(self._in) < 16 or len(self._in) < self._length():
                chunk = self.sock.recv(65536)
                assert chunk, "the bus hung up"
                self._in += chunk
            kind = self._in[1]
            self._in = self._in[self._length():]
            if kind in (REPLY, ERROR):
                return kind

    def _length(self):
        body, fields = struct.unpack_from("<I", self._in, 4)[0], struct.unpack_from(
            "<I", self._in, 12)[0]
        return 16 + fields + (-fields % 8) + body

    def close(self):
        self.sock.close()


def accessibility_bus():
    """The accessibility bus's address, and a connection of Gio's to it."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, None, Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
        Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    return address, bus


def name_of_process(bus, pid):
    """The unique name on the bus of the connection that process `pid` serves its
    application on."""
    return next((name for name in names_of_process(bus, pid) if _serves(bus, name)), None)


def names_of_process(bus, pid):
    """The unique names on the bus of the connections that process `pid` holds."""
    names = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                          "org.freedesktop.DBus", "ListNames", None, None,
                          Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
    for name in names:
        if not name.startswith(":"):
            continue
        try:
            owner = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                  GLib.Variant("(s)", (name,)), None, Gio.DBusCallFlags.NONE, -1,
                                  None).unpack()[0]
        except Exception:  # a connection that went
            continue
        if owner == pid:
            yield name


def _serves(bus, name):
    """Whether the connection serves an application (the program has another for keys,
    which refuses every call)."""
    try:
        bus.call_sync(name, "/org/a11y/atspi/accessible/root", "org.a11y.atspi.Accessible",
                      "GetRole", None, None, Gio.DBusCallFlags.NONE, 5000, None)
        return True
    except GLib.Error:
        return False
